/*
 * Keeps one set of GL objects per texture or mesh id and refills it when the source's version
 * differs from the uploaded one. TextureFor and MeshFor find or create the entry, upload if needed
 * and note the source through a weak pointer, so the cache never keeps a texture or mesh alive.
 * Sweep deletes the GL objects of entries whose source has expired; until it runs they stay in the
 * maps. GL calls go through a reference, so the GlApi must outlive the cache, and the context must
 * still be current when the cache is destroyed.
 */
#include "engine/render/GlResourceCache.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Interleaved vertex of a lit mesh: position, normal, uv, colour.
struct MeshVertex {
  // Twelve floats, 48 bytes: the fields start at bytes 0, 12, 24 and 32, which Upload hands to
  // attribute locations 0 to 3. The lit vertex shader declares the same order.
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

// Positions set the vertex count and shorter arrays are filled up with defaults. With 4 positions
// and 2 uvs, vertices 2 and 3 get uv (0, 0). White is the neutral colour because the shader
// multiplies by it.
std::vector<MeshVertex> Interleave(const Mesh& mesh) {
  std::vector<MeshVertex> vertices(mesh.VertexCount());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 p = mesh.Positions()[i];
    const glm::vec3 n = i < mesh.Normals().size() ? mesh.Normals()[i] : glm::vec3(0, 0, -1);
    const glm::vec2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : glm::vec2(0);
    const Color c = i < mesh.Colors().size() ? mesh.Colors()[i] : Color::White();
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }
  return vertices;
}

}  // namespace

GlResourceCache::~GlResourceCache() {
  for (auto& [id, entry] : textures_) gl_.DeleteTextures(1, &entry.id);
  for (auto& [id, entry] : meshes_) Release(entry);
}

GLuint GlResourceCache::TextureFor(const std::shared_ptr<Texture>& texture) {
  // A new id gets a default entry whose GL id is 0, which forces the first upload even when the
  // texture's version is also 0.
  TextureEntry& entry = textures_[texture->Id()];
  if (!entry.id || entry.version != texture->Version()) {
    Upload(*texture, entry);
    // the GPU holds the picture now; a file's pixels can be decoded again if it is ever needed
    texture->ReleasePixels();
  }
  // Without this a fresh entry would look expired and the next Sweep would delete its texture.
  entry.source = texture;
  return entry.id;
}

void GlResourceCache::Upload(const Texture& texture, TextureEntry& entry) {
  // The GL name is kept across uploads, so an id handed out earlier shows the new picture.
  if (!entry.id) gl_.GenTextures(1, &entry.id);
  entry.version = texture.Version();
  gl_.BindTexture(GL_TEXTURE_2D, entry.id);
  // Rows are packed without padding. Under GL's default alignment of 4, a coverage image 5 texels
  // wide would be read in steps of 8 bytes and come out sheared.
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const Image& image = texture.GetImage();
  const bool empty = image.Empty();
  const std::uint8_t magenta[4] = {255, 0, 255, 255};
  if (!empty && image.IsCoverage()) {
    // one byte a texel; the sampler reads it as white with that alpha
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   image.Pixels().data());
    // A stored byte of 128 samples as (1, 1, 1, about 0.5), the same as a white RGBA texel with
    // that alpha.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else {
    // An empty image becomes a single magenta texel, so the missing picture shows up on screen and
    // the texture is still complete.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, empty ? 1 : image.Width(), empty ? 1 : image.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, empty ? magenta : image.Pixels().data());
    // Swizzles belong to the texture object and survive TexImage2D. Left in place, they would show
    // an RGBA picture as white with its red channel as alpha.
    if (entry.coverage) {  // the same GL texture held a coverage image before
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
      gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ALPHA);
    }
  }
  // Set only after the branch above, which needs to know what the previous upload held.
  entry.coverage = !empty && image.IsCoverage();
  const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
  // texture would be incomplete.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The reference points into the map: it survives later insertions, but not a Sweep that removes
// the entry.
const GlResourceCache::GpuMesh& GlResourceCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  MeshEntry& entry = meshes_[mesh->Id()];
  if (!entry.gpu.vao || entry.version != mesh->Version()) Upload(*mesh, entry);
  entry.source = mesh;
  return entry.gpu;
}

void GlResourceCache::Upload(const Mesh& mesh, MeshEntry& entry) {
  GpuMesh& gpu = entry.gpu;
  if (!gpu.vao) {
    gl_.GenVertexArrays(1, &gpu.vao);
    gl_.GenBuffers(1, &gpu.vbo);
    gl_.GenBuffers(1, &gpu.ebo);
  }
  entry.version = mesh.Version();
  // Indices past the vertices would read out of bounds on the GPU: such a mesh draws nothing.
  std::string error;
  const bool valid = mesh.Validate(error);
  if (!valid) Log::Warning("Mesh not drawn: " + error);
  const std::vector<MeshVertex> vertices = Interleave(mesh);
  // The vertex array records the element buffer binding and the attribute pointers made below, so
  // it is bound first.
  gl_.BindVertexArray(gpu.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
  std::vector<std::uint32_t> indices;
  gpu.detailFirst.clear();
  if (valid) {
    size_t total = mesh.Indices().size();
    for (const MeshDetail& detail : mesh.CoarserDetails()) total += detail.indices.size();
    indices.reserve(total);
    indices = mesh.Indices();
    for (const MeshDetail& detail : mesh.CoarserDetails()) {
      // Starts are counted in indices, not bytes. A mesh with 300 indices and coarser lists of 120
      // and 60 gives detailFirst {300, 420} and a buffer of 480.
      gpu.detailFirst.push_back(static_cast<GLsizei>(indices.size()));
      indices.insert(indices.end(), detail.indices.begin(), detail.indices.end());
    }
  }
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), valid ? indices.data() : nullptr,
                 GL_STATIC_DRAW);
  // Counts the mesh's own list only, without the coarser ones behind it. An invalid mesh gets 0
  // and an empty element buffer.
  gpu.indexCount = valid ? static_cast<GLsizei>(mesh.Indices().size()) : 0;
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  const GLint sizes[] = {3, 3, 2, 4};
  const size_t offsets[] = {offsetof(MeshVertex, position), offsetof(MeshVertex, normal), offsetof(MeshVertex, uv),
                            offsetof(MeshVertex, color)};
  for (GLuint attribute = 0; attribute < 4; ++attribute) {
    gl_.EnableVertexAttribArray(attribute);
    gl_.VertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsets[attribute]));
  }
  // Unbound so that a later element buffer binding elsewhere cannot replace the one recorded here.
  gl_.BindVertexArray(0);
}

// The names stay in the entry after deletion, so callers must drop the entry: Sweep erases it, and
// the destructor is about to destroy the map.
void GlResourceCache::Release(const MeshEntry& entry) {
  gl_.DeleteBuffers(1, &entry.gpu.vbo);
  gl_.DeleteBuffers(1, &entry.gpu.ebo);
  gl_.DeleteVertexArrays(1, &entry.gpu.vao);
}

// The GL names are deleted inside the predicate because they are lost once the entry is erased.
void GlResourceCache::Sweep() {
  std::erase_if(textures_, [this](auto& pair) {
    if (!pair.second.source.expired()) return false;
    gl_.DeleteTextures(1, &pair.second.id);
    return true;
  });
  std::erase_if(meshes_, [this](auto& pair) {
    if (!pair.second.source.expired()) return false;
    Release(pair.second);
    return true;
  });
}

}  // namespace engine
