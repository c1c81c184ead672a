#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in texels with the origin bottom-left, with an optional 9-slice border
// (left, bottom, right, top, in texels) whose corners keep their size when the sprite is stretched.
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, glm::vec4 border = glm::vec4(0),
         float pixelsPerUnit = 100);

  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 border = glm::vec4(0));
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                        glm::vec4 border = glm::vec4(0));

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const Rect& TextureRect() const { return rect_; }
  const glm::vec4& Border() const { return border_; }
  bool HasBorder() const { return border_ != glm::vec4(0); }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The rect in normalised texture coordinates.
  Rect UvRect() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  glm::vec4 border_;
  float pixelsPerUnit_;
};

}  // namespace engine
