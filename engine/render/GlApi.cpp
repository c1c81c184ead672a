/*
 * Fills the function table through the loader, one name at a time, and stops at the first required
 * entry point that comes back null.
 */
#include "engine/render/GlApi.h"

namespace engine {

bool GlApi::Load(const Loader& loader, std::string& error) {
#define POP_GL_LOAD(upper, name)                                                       \
  name = reinterpret_cast<PFNGL##upper##PROC>(loader("gl" #name));                     \
  if (!name) {                                                                          \
    error = "the OpenGL driver has no gl" #name;                                        \
    return false;                                                                       \
  }
  POP_GL_FUNCTIONS(POP_GL_LOAD)
#undef POP_GL_LOAD
  ReleaseShaderCompiler = reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(loader("glReleaseShaderCompiler"));
  // ReleaseShaderCompiler was fetched outside the macro, so a null there does not fail the load.
  return true;
}

}  // namespace engine
