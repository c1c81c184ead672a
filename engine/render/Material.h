#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Surface look of a mesh: named texture, colour and number properties read by the lit shader.
// Materials are shared through std::shared_ptr, so changing one changes every mesh that uses it.
class Material {
 public:
  static constexpr std::string_view kBaseMap = "_BaseMap";
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kSmoothness = "_Smoothness";

  explicit Material(std::string name = "material");
  static std::shared_ptr<Material> Create(std::string name, std::shared_ptr<Texture> baseMap = nullptr,
                                          Color color = Color::White());
  // An independent copy (the per-renderer instance).
  std::shared_ptr<Material> Clone() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // Null when the property was never set.
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasTexture(std::string_view property) const;
  void SetColor(std::string_view property, const Color& color);
  Color GetColor(std::string_view property) const;  // white when unset
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;

  // The base texture ("_BaseMap") and colour ("_BaseColor").
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kBaseMap); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kBaseMap, std::move(texture)); }
  Color GetColor() const { return GetColor(kBaseColor); }
  void SetColor(const Color& color) { SetColor(kBaseColor, color); }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  bool transparent_ = false;
};

}  // namespace engine
