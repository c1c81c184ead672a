#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures by file, each decoded once per run. Paths are relative to the assets folder (absolute
// ones are taken as they are). A file that cannot be read is reported once and stays the magenta
// placeholder for every later request.
class TextureLibrary final : public EngineService {
 public:
  explicit TextureLibrary(Engine& engine) : engine_(engine) {}

  std::shared_ptr<Texture> Load(std::string_view path);
  size_t Count() const { return textures_.size(); }

  static TextureLibrary& Of(Engine& engine) { return engine.Service<TextureLibrary>(); }

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
