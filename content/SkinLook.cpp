/*
 * Remembers the current texture and colour mode and pushes both to the registered materials. The
 * list holds them weakly and never keeps one alive, so the caller of MakeFollower must hold on to
 * the returned pointer.
 */
#include "content/SkinLook.h"

#include <algorithm>

SkinLook& SkinLook::PopIt() {
  static SkinLook look;
  return look;
}

void SkinLook::Show(engine::Material& material, const engine::Color& levelColor) const {
  material.SetMainTexture(texture_);
  material.SetColor(keepLevelColors_ ? levelColor : engine::Color::White());
}

std::shared_ptr<engine::Material> SkinLook::MakeFollower(std::string name, engine::Color levelColor, float smoothness) {
  auto material = engine::Material::Create(std::move(name), nullptr, levelColor);
  material->SetFloat(engine::Material::kSmoothness, smoothness);
  Show(*material, levelColor);
  // Dropping expired entries at each registration keeps the list from growing as the materials of
  // earlier levels go away.
  std::erase_if(followers_, [](const auto& follower) { return follower.first.expired(); });
  followers_.emplace_back(material, levelColor);
  return material;
}

void SkinLook::Apply(std::shared_ptr<engine::Texture> texture, bool keepLevelColors) {
  texture_ = std::move(texture);
  keepLevelColors_ = keepLevelColors;
  std::erase_if(followers_, [](const auto& follower) { return follower.first.expired(); });
  for (const auto& [weak, color] : followers_)
    if (auto material = weak.lock()) Show(*material, color);
}

size_t SkinLook::FollowerCount() {
  std::erase_if(followers_, [](const auto& follower) { return follower.first.expired(); });
  return followers_.size();
}
