/*
 * Stores a material's properties in three maps by name, one each for textures, colours and
 * numbers, so the same name can exist in more than one. Setters add or replace a value, and
 * getters fall back to a default when the name is absent.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::shared_ptr<Texture> baseMap, Color color) {
  auto material = std::make_shared<Material>(std::move(name));
  // A null base map is left unset.
  if (baseMap) material->SetMainTexture(std::move(baseMap));
  material->SetColor(color);
  return material;
}

// The property maps are copied, but the textures in them stay shared with the original.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// A property explicitly set to null counts as having no texture.
bool Material::HasTexture(std::string_view property) const { return GetTexture(property) != nullptr; }

void Material::SetColor(std::string_view property, const Color& color) {
  colors_.insert_or_assign(std::string(property), color);
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace engine
