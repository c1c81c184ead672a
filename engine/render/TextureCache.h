#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

class Texture;

// The textures of files for the whole run, one per file: every effect, sprite and material that
// names a file shares its texture, and the texture goes with its last user (a closed screen's
// pictures do not stay behind). A file that cannot be read is not kept: each request reports it and
// gets a placeholder of its own.
class TextureCache {
 public:
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // Textures of files alive now.
  static size_t LiveCount();
};

}  // namespace engine
