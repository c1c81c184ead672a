#pragma once
#include <GL/glcorearb.h>

#include <memory>
#include <string>

namespace engine::test {

// A GL 3.3 core context with no window or display (Mesa's surfaceless EGL platform), drawing into
// a framebuffer object of the given size. Lets renderer tests read real pixels anywhere.
class OffscreenGl {
 public:
  // Null, and why, when the machine has no such EGL platform or driver.
  static std::unique_ptr<OffscreenGl> Create(int width, int height, std::string& error);
  // One context for the whole test program, made on first use and kept to the end: the driver
  // does not give back everything a context took, and one context is all the tests need.
  static OffscreenGl* Shared(int width, int height, std::string& error);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  static void* ProcAddress(const char* name);

 private:
  OffscreenGl() = default;
  bool Init(int width, int height, std::string& error);

  void* display_ = nullptr;
  void* context_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
};

}  // namespace engine::test
