/*
 * Resolves paths against the assets root and holds on to placeholders only, so readable textures
 * can still go when their last user does.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/core/AssetDatabase.h"

namespace engine {

std::shared_ptr<Texture> TextureLibrary::Load(std::string_view path) {
  if (auto it = unreadable_.find(path); it != unreadable_.end()) return it->second;
  const std::filesystem::path file(path);
  auto texture = Texture::Load(file.is_absolute() ? file : engine_.Assets().Root() / file);
  if (texture->IsPlaceholder()) unreadable_.emplace(std::string(path), texture);
  return texture;
}

}  // namespace engine
