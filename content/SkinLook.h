#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

// The look one kind of skin gives the materials that follow it. The toy's parts each keep a colour
// of their level, so they cannot all share one material; instead each part material follows the
// skin's shared material: it takes the skin's texture, and either its level colour (a plain skin)
// or white (a skin that brings its own colours). Every follower changes at once when the skin does.
class SkinLook {
 public:
  static SkinLook& PopIt();

  // A material that follows this look from now on; it shows the current look at once.
  std::shared_ptr<engine::Material> MakeFollower(std::string name, engine::Color levelColor, float smoothness);
  void Apply(std::shared_ptr<engine::Texture> texture, bool keepLevelColors);
  // Back to plain: no texture, level colours (a new game data, a test).
  void Reset() { Apply(nullptr, true); }

  const std::shared_ptr<engine::Texture>& CurrentTexture() const { return texture_; }
  bool KeepsLevelColors() const { return keepLevelColors_; }
  size_t FollowerCount();

 private:
  void Show(engine::Material& material, const engine::Color& levelColor) const;

  std::shared_ptr<engine::Texture> texture_;
  bool keepLevelColors_ = true;
  std::vector<std::pair<std::weak_ptr<engine::Material>, engine::Color>> followers_;
};
