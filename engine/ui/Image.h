#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A sprite over the rectangle: stretched (simple), 9-sliced (corners keep their texel size, edges
// and centre stretch) or filled (a fraction of it shown from one edge, for bars). Without a sprite
// it is a plain coloured rectangle.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type GetType() const { return type_; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // 0: fill from the left (bottom); 1: from the right (top).
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  // Sizes the rectangle to the sprite's texels.
  void SetNativeSize();

  std::shared_ptr<Texture> MainTexture() const override;
  // The authored fields, declared once; fillAmount and the colour can be animated.
  static const FieldTable<Image>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  Rect SpriteUv() const;
  void AddSliced(UiMesh& mesh, const Rect& rect, const Color& color) const;
  void AddFilled(UiMesh& mesh, const Rect& rect, const Color& color) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Image::Type> {
  static constexpr const char* kNames[] = {"Simple", "Sliced", "Filled"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
template <>
struct engine::EnumNames<engine::ui::Image::FillMethod> {
  static constexpr const char* kNames[] = {"Horizontal", "Vertical"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
