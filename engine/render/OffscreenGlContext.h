#pragma once
#include <GL/glcorearb.h>

#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"

namespace engine {

// A GL 3.3 core (or ES 3.0) context with no window or display (Mesa's surfaceless EGL platform),
// drawing into a framebuffer object of the given size, four samples a pixel where the driver can:
// real pixels for tests and benchmarks on machines without a screen. Current on the creating thread.
class OffscreenGlContext {
 public:
  // Null, and why, when the machine has no such EGL platform or driver.
  static std::unique_ptr<OffscreenGlContext> Create(int width, int height, std::string& error,
                                                    GlRenderer::Flavour flavour = GlRenderer::Flavour::Core33);
  // One context of each flavour for the whole program, made on first use at the size first asked for
  // and kept to the end (the driver does not give back everything a context took); made current on
  // the calling thread by every call, so a program may switch between the two.
  static OffscreenGlContext* Shared(int width, int height, std::string& error,
                                    GlRenderer::Flavour flavour = GlRenderer::Flavour::Core33);
  ~OffscreenGlContext();
  OffscreenGlContext(const OffscreenGlContext&) = delete;
  OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

  static void* ProcAddress(const char* name);
  // Samples a pixel of the framebuffer drawn into: 4, or 0 when the driver offers no multisampling.
  int Samples() const { return samples_; }

 private:
  OffscreenGlContext() = default;
  bool Init(int width, int height, GlRenderer::Flavour flavour, std::string& error);
  static constexpr int kSamples = 4;
  bool CreateFramebuffer(int width, int height, std::string& error);
  bool AttachBuffers(int width, int height, int samples);
  bool MakeCurrent() const;

  void* display_ = nullptr;
  void* context_ = nullptr;
  GlRenderer::Flavour flavour_ = GlRenderer::Flavour::Core33;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
  int samples_ = 0;
};

}  // namespace engine
