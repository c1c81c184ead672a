#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// GPU copies of textures and meshes, uploaded on first use and again when their version moves.
// Entries whose texture or mesh has gone are released by Sweep().
class GlResourceCache {
 public:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    // The element buffer holds the mesh's own list, then each coarser detail's: where each of those starts.
    std::vector<GLsizei> detailFirst;
  };

  explicit GlResourceCache(const GlApi& gl) : gl_(gl) {}
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  GLuint TextureFor(const std::shared_ptr<Texture>& texture);
  const GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
  void Sweep();
  size_t TextureCount() const { return textures_.size(); }
  size_t MeshCount() const { return meshes_.size(); }

 private:
  struct TextureEntry {
    std::weak_ptr<Texture> source;
    std::uint32_t version = 0;
    GLuint id = 0;
    bool coverage = false;  // uploaded as one byte a texel, read through a swizzle
  };
  struct MeshEntry {
    std::weak_ptr<Mesh> source;
    std::uint32_t version = 0;
    GpuMesh gpu;
  };
  void Upload(const Texture& texture, TextureEntry& entry);
  void Upload(const Mesh& mesh, MeshEntry& entry);
  void Release(const MeshEntry& entry);

  const GlApi& gl_;
  std::unordered_map<std::uint64_t, TextureEntry> textures_;
  std::unordered_map<std::uint64_t, MeshEntry> meshes_;
};

}  // namespace engine
