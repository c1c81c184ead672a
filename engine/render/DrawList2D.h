#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// One corner of a UI quad: screen pixels (origin bottom-left), texture coordinates, vertex colour.
struct UiVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  Color color;
};

// Text quads sample only the alpha of their (glyph) texture; image quads multiply texture and colour.
enum class QuadKind : std::uint8_t { Image, Text };

// A run of quads that share texture, kind and clip rectangle, drawn in list order.
struct UiBatch {
  std::shared_ptr<Texture> texture;
  QuadKind kind = QuadKind::Image;
  std::optional<Rect> clip;  // screen pixels; none means the whole screen
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
};

// The screen-space UI of one frame: quads in back-to-front order, four vertices each
// (bottom-left, top-left, top-right, bottom-right), grouped into batches.
class DrawList2D {
 public:
  using Quad = std::array<UiVertex, 4>;

  void Clear();

  // A quad as given: graphics that modify their own vertices (gradients, skews) come in here.
  void AddQuad(const Quad& quad, const std::shared_ptr<Texture>& texture, QuadKind kind = QuadKind::Image);
  void AddRect(const Rect& rect, const Rect& uv, const Color& color, const std::shared_ptr<Texture>& texture,
               QuadKind kind = QuadKind::Image);
  // The sprite stretched over the rect.
  void AddSprite(const Rect& rect, const Sprite& sprite, const Color& color);
  // 9-slice: corners keep their size (border × borderScale pixels), edges stretch along one axis,
  // the centre along both. A rect smaller than its borders shrinks them in proportion.
  void AddSlicedSprite(const Rect& rect, const Sprite& sprite, const Color& color, float borderScale = 1);
  // One glyph of a text.
  void AddGlyph(const Rect& rect, const Rect& uv, const Color& color, const std::shared_ptr<Texture>& atlas);

  // Quads added while a clip is pushed are cut to it (nested clips intersect).
  void PushClip(const Rect& clip);
  void PopClip();
  std::optional<Rect> CurrentClip() const;

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<UiBatch>& Batches() const { return batches_; }
  size_t QuadCount() const { return vertices_.size() / 4; }
  size_t TextQuadCount() const { return textQuads_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::vector<Rect> clips_;
  size_t textQuads_ = 0;
};

}  // namespace engine
