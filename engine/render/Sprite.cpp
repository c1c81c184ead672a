/*
 * Describes a part of a texture and turns its texel rectangle into texture coordinates. The
 * constructor repairs unusable arguments, so later code can rely on a texture being present.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

// A null texture becomes the placeholder, negative borders become 0, and a scale of zero or less
// becomes 100.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, glm::vec4 border, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(texture ? std::move(texture) : Texture::Placeholder()),
      rect_(rect),
      border_(glm::max(border, glm::vec4(0))),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 border) {
  // Replaced before the constructor would do it, because the size is read here.
  if (!texture) texture = Texture::Placeholder();
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  std::string name = texture->Name();
  return std::make_shared<Sprite>(std::move(name), std::move(texture), whole, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Rect rect, glm::vec4 border) {
  return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, border);
}

// In a 256 by 128 texture, the rect 64, 32, 128, 64 gives 0.25, 0.25, 0.5, 0.5. An empty texture
// counts as one texel, which avoids dividing by zero.
Rect Sprite::UvRect() const {
  const float w = static_cast<float>(std::max(texture_->Width(), 1));
  const float h = static_cast<float>(std::max(texture_->Height(), 1));
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
