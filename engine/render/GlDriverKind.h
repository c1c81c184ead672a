#pragma once
#include <string_view>

namespace engine {

// What the GL_RENDERER string tells about the driver behind a context.
class GlDriverKind {
 public:
  // True for the CPU rasterizers (Mesa's llvmpipe, softpipe and lavapipe, OpenSWR, SwiftShader,
  // Windows' GDI fallback). A GPU name never matches, even one built with LLVM as AMD's are.
  static bool IsSoftware(std::string_view renderer);
};

}  // namespace engine
