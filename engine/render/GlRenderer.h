#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/IRenderer.h"

namespace engine {

// The OpenGL renderer (3.3 core on the desktop, ES 3.0 on phones): lit meshes through the camera,
// particles as camera-facing quads, then the UI in screen pixels on top. Needs a current GL context
// on the calling thread.
class GlRenderer final : public IRenderer {
 public:
  enum class Flavour { Core33, Es30 };
  // Null, and why, when the context lacks an entry point or the shaders do not build.
  static std::unique_ptr<GlRenderer> Create(const GlApi::Loader& loader, std::string& error,
                                            Flavour flavour = Flavour::Core33);
  ~GlRenderer() override;

  std::string_view Name() const override { return "opengl"; }
  void Render(const RenderFrame& frame) override;
  // Reads the frame from the framebuffer it was drawn into (the back buffer of a window: call after
  // Render and before the swap).
  bool ReadPixels(Image& out, std::string& error) override;
  // Through a framebuffer object of the frame's size, made for this picture and let go after it.
  bool RenderToImage(const RenderFrame& frame, Image& out, std::string& error) override;
  const RenderStats& Stats() const override { return stats_; }
  // The driver's own description, e.g. "4.5 (Core Profile) Mesa 22.3.6, llvmpipe".
  std::string DriverDescription() const;

 private:
  struct QuadVertex {
    float position[3];
    float uv[2];
    float color[4];
  };

  GlRenderer() = default;
  bool Init(const GlApi::Loader& loader, Flavour flavour, std::string& error);
  void DrawMeshes(const RenderFrame& frame);
  void DrawMesh(const MeshDrawItem& item);
  void DrawBillboards(const RenderFrame& frame);
  void DrawUi(const DrawList2D& ui);
  void DrawQuads(size_t firstQuad, size_t quadCount);
  void UploadQuads(const std::vector<QuadVertex>& vertices);
  // Copies the multisampled framebuffer's picture into a plain one and leaves that bound for reading.
  void ResolveInto(GLuint multisampled);

  GlApi gl_;
  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> quad_;
  std::unique_ptr<GlResourceCache> cache_;
  GLuint quadVao_ = 0, quadVbo_ = 0, quadEbo_ = 0;
  size_t quadCapacity_ = 0;
  GLuint resolveFramebuffer_ = 0, resolveColor_ = 0;
  int resolveWidth_ = 0, resolveHeight_ = 0;
  std::vector<QuadVertex> scratch_;
  int width_ = 0, height_ = 0;
  RenderStats stats_;
};

}  // namespace engine
