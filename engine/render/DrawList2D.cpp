/*
 * Turns UI shapes into quads and groups them for drawing. Rects, sprites, the cells of a sliced
 * sprite and glyphs all pass through AddRect into AddQuad, which stores the vertices. AddQuad
 * reads the top of the clip stack, so a PushClip affects the quads added until its PopClip.
 * Vertices stay in call order and batches are ranges over them, which is why Clear empties both
 * together.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Rects that do not meet get size zero instead of a negative one: x spans 0 to 10 and 15 to 20
  // give 10 - 15, held at 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a.has_value() == b.has_value() && (!a || *a == *b);
}

// Splits a length into three spans: the two borders and what is left between them.
std::array<float, 4> SliceStops(float start, float length, float low, float high) {
  const float total = low + high;
  // With length 10 and borders 8 and 12, shrink is 0.5, the borders become 4 and 6, and the middle
  // span is left with no width.
  if (total > length && total > 0) {
    const float shrink = length / total;
    low *= shrink;
    high *= shrink;
  }
  return {start, start + low, start + length - high, start + length};
}

}  // namespace

void DrawList2D::Clear() {
  vertices_.clear();
  batches_.clear();
  clips_.clear();
  textQuads_ = 0;
}

void DrawList2D::AddQuad(const Quad& quad, const std::shared_ptr<Texture>& texture, QuadKind kind) {
  const std::shared_ptr<Texture>& used = texture ? texture : Texture::White();
  const std::optional<Rect> clip = CurrentClip();
  // Returns before a batch is made, so an empty clip leaves no batch with zero quads.
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  const auto quadIndex = static_cast<std::uint32_t>(QuadCount());
  // Only the last batch is compared: textures A, B, A make three batches, because merging the two
  // A runs would change what is drawn over what.
  if (batches_.empty() || batches_.back().texture != used || batches_.back().kind != kind ||
      !SameClip(batches_.back().clip, clip)) {
    batches_.push_back({used, kind, clip, quadIndex, 0});
  }
  ++batches_.back().quadCount;
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
  if (kind == QuadKind::Text) ++textQuads_;
}

void DrawList2D::AddRect(const Rect& rect, const Rect& uv, const Color& color, const std::shared_ptr<Texture>& texture,
                         QuadKind kind) {
  const Quad quad{UiVertex{{rect.x, rect.y}, {uv.x, uv.y}, color},
                  UiVertex{{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color},
                  UiVertex{{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color},
                  UiVertex{{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color}};
  AddQuad(quad, texture, kind);
}

void DrawList2D::AddSprite(const Rect& rect, const Sprite& sprite, const Color& color) {
  AddRect(rect, sprite.UvRect(), color, sprite.GetTexture());
}

void DrawList2D::AddSlicedSprite(const Rect& rect, const Sprite& sprite, const Color& color, float borderScale) {
  if (!sprite.HasBorder()) {
    AddSprite(rect, sprite, color);
    return;
  }
  const glm::vec4 border = sprite.Border();
  const auto xs = SliceStops(rect.x, rect.width, border.x * borderScale, border.z * borderScale);
  const auto ys = SliceStops(rect.y, rect.height, border.y * borderScale, border.w * borderScale);
  const Rect uv = sprite.UvRect();
  const Rect texel = sprite.TextureRect();
  const float du = texel.width > 0 ? uv.width / texel.width : 0;
  const float dv = texel.height > 0 ? uv.height / texel.height : 0;
  // borderScale is absent here: it changes the border's size on screen, while the corners still
  // take the same texels.
  const std::array<float, 4> us{uv.x, uv.x + border.x * du, uv.XMax() - border.z * du, uv.XMax()};
  const std::array<float, 4> vs{uv.y, uv.y + border.y * dv, uv.YMax() - border.w * dv, uv.YMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      const Rect cellUv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      AddRect(cell, cellUv, color, sprite.GetTexture());
    }
  }
}

void DrawList2D::AddGlyph(const Rect& rect, const Rect& uv, const Color& color, const std::shared_ptr<Texture>& atlas) {
  AddRect(rect, uv, color, atlas, QuadKind::Text);
}

void DrawList2D::PushClip(const Rect& clip) {
  // The stack holds finished intersections, so popping restores the outer clip with nothing to
  // recompute.
  clips_.push_back(clips_.empty() ? clip : Intersect(clips_.back(), clip));
}

void DrawList2D::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawList2D::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

}  // namespace engine
