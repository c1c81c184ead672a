#pragma once
#include <GL/glcorearb.h>

#include <memory>
#include <string>

namespace engine {

// A GL 3.3 core context with no window or display (Mesa's surfaceless EGL platform), drawing into
// a framebuffer object of the given size: real pixels for tests and benchmarks on machines without
// a screen. Current on the creating thread.
class OffscreenGlContext {
 public:
  // Null, and why, when the machine has no such EGL platform or driver.
  static std::unique_ptr<OffscreenGlContext> Create(int width, int height, std::string& error);
  // One context for the whole program, made on first use at the size first asked for and kept to
  // the end: the driver does not give back everything a context took, and one is all a program needs.
  static OffscreenGlContext* Shared(int width, int height, std::string& error);
  ~OffscreenGlContext();
  OffscreenGlContext(const OffscreenGlContext&) = delete;
  OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

  static void* ProcAddress(const char* name);

 private:
  OffscreenGlContext() = default;
  bool Init(int width, int height, std::string& error);

  void* display_ = nullptr;
  void* context_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
};

}  // namespace engine
