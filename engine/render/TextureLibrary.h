#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures by asset path, shared through the TextureCache (one texture per file while anyone holds
// it). Paths are relative to the assets folder (absolute ones are taken as they are). A file that
// cannot be read is reported once and stays the magenta placeholder for every later request.
class TextureLibrary final : public EngineService {
 public:
  explicit TextureLibrary(Engine& engine) : engine_(engine) {}

  std::shared_ptr<Texture> Load(std::string_view path);

  static TextureLibrary& Of(Engine& engine) { return engine.Service<TextureLibrary>(); }

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> unreadable_;
};

}  // namespace engine
