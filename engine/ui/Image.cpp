/*
 * Turns a sprite and a rectangle into quads. The setters store state and mark the vertices dirty,
 * and OnPopulateMesh later reads that state and picks the stretched, sliced or filled form. Both
 * special forms cut the rectangle and the texture coordinates in step, so each quad shows the
 * matching part of the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Four stops along one axis: start, start + border, end - border, end. Borders wider than the span
// shrink in proportion.
std::array<float, 4> Stops(float start, float length, float low, float high) {
  // Borders of 20 and 40 on a length of 30 scale by 0.5 to 10 and 20, so the two inner stops meet
  // at start + 10. The second test avoids dividing by zero when there are no borders and the
  // length is negative.
  float scale = (low + high > length && low + high > 0) ? length / (low + high) : 1.0f;
  return {start, start + low * scale, start + length - high * scale, start + length};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}
void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  GetRectTransform().SetSize(sprite_->TextureRect().Size());
}

std::shared_ptr<Texture> Image::MainTexture() const { return sprite_ ? sprite_->GetTexture() : Texture::White(); }

Rect Image::SpriteUv() const { return sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1}; }

void Image::OnPopulateMesh(UiMesh& mesh) {
  const Rect rect = GetRect();
  const Color color = GetColor();
  switch (type_) {
    case Type::Sliced:
      // A sliced image without a sprite or a border falls through to the single stretched quad, so
      // AddSliced can rely on sprite_ being set.
      if (sprite_ && sprite_->HasBorder()) return AddSliced(mesh, rect, color);
      break;
    case Type::Filled:
      return AddFilled(mesh, rect, color);
    case Type::Simple:
      break;
  }
  mesh.AddQuad(rect, SpriteUv(), color);
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const Color& color) const {
  const glm::vec4 border = sprite_->Border();
  const Rect uv = SpriteUv();
  const Rect texel = sprite_->TextureRect();
  // Texture coordinates per texel: a region 64 texels wide spanning 0.25 makes a 16-texel border
  // 0.0625 wide.
  const float du = texel.width > 0 ? uv.width / texel.width : 0;
  const float dv = texel.height > 0 ? uv.height / texel.height : 0;
  const auto xs = Stops(rect.x, rect.width, border.x, border.z);
  const auto ys = Stops(rect.y, rect.height, border.y, border.w);
  // These stops use the full border even when Stops has shrunk the drawn one, so a cramped corner
  // shows all its texels, squeezed.
  const std::array<float, 4> us{uv.x, uv.x + border.x * du, uv.XMax() - border.z * du, uv.XMax()};
  const std::array<float, 4> vs{uv.y, uv.y + border.y * dv, uv.YMax() - border.w * dv, uv.YMax()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // A missing border, or borders that meet in the middle, leave cells with no area, which need
      // no quad.
      if (cell.width <= 0 || cell.height <= 0) continue;
      mesh.AddQuad(cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, const Color& color) const {
  if (fillAmount_ <= 0) return;
  Rect part = rect;
  Rect uv = SpriteUv();
  // Any origin other than 1 fills from the left or bottom.
  const bool fromEnd = fillOrigin_ == 1;
  if (fillMethod_ == FillMethod::Horizontal) {
    // Cutting both by the same fraction reveals the sprite instead of squashing it: at 0.25 a
    // rectangle 200 wide draws 50 units with the first quarter of the texture.
    part.width = rect.width * fillAmount_;
    uv.width *= fillAmount_;
    // The width is cut first because the new start is measured back from the far edge. SpriteUv is
    // called again since the local uv no longer holds the full width.
    if (fromEnd) part.x = rect.XMax() - part.width, uv.x = SpriteUv().XMax() - uv.width;
  } else {
    part.height = rect.height * fillAmount_;
    uv.height *= fillAmount_;
    if (fromEnd) part.y = rect.YMax() - part.height, uv.y = SpriteUv().YMax() - uv.height;
  }
  mesh.AddQuad(part, uv, color);
}

const FieldTable<Image>& Image::Fields() {
  static const auto table =
      FieldTable<Image>()
          .Inherit(Graphic::Fields())
          // the border ("spriteBorder", texels left, bottom, right, top) belongs to the sprite it cuts
          .Custom("sprite", "sprite",
                  [](Image& image, const FieldReader& fields, ObjectReadContext& context) {
                    std::string file;
                    // A missing or empty name keeps the sprite the image already has.
                    if (!fields.Read("sprite", file) || file.empty()) return;
                    glm::vec4 border(0);
                    fields.Read("spriteBorder", border);
                    image.SetSprite(Sprite::Create(Texture::Load(context.Assets().Root() / file), border));
                  })
          .Add("imageType", &Image::type_)
          .Add("fillMethod", &Image::fillMethod_)
          .Add("fillOrigin", &Image::fillOrigin_)
          .Add("fillAmount", &Image::fillAmount_, &Image::SetFillAmount);
  return table;
}

void Image::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // The call also marks the vertices dirty, which covers the fields registered without a setter.
  SetFillAmount(fillAmount_);  // clamped as a call would
}

}  // namespace engine::ui
