#pragma once
#include <map>
#include <string>

#include "engine/render/GlApi.h"

namespace engine {

// One linked GLSL program and its uniform locations, looked up once by name.
class GlProgram {
 public:
  explicit GlProgram(const GlApi& gl) : gl_(&gl) {}
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False and the compiler's or linker's words when the sources do not build. The header (the
  // version line) goes before both sources.
  bool Build(const char* name, const char* header, const char* vertexSource, const char* fragmentSource,
             std::string& error);
  void Use() const { gl_->UseProgram(program_); }
  GLint Uniform(const char* name);

 private:
  GLuint Compile(GLenum type, const char* header, const char* source, std::string& error);

  const GlApi* gl_;
  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace engine
