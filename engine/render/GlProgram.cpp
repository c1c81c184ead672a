/*
 * Compiles two shaders, links them into a program and caches its uniform locations. Build must
 * succeed before Use and Uniform mean anything. All calls go through the GlApi given at
 * construction, which must outlive the program because the destructor uses it too.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace engine {

GlProgram::~GlProgram() {
  if (program_) gl_->DeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum type, const char* header, const char* source, std::string& error) {
  const GLuint shader = gl_->CreateShader(type);
  const char* parts[] = {header, source};
  gl_->ShaderSource(shader, 2, parts, nullptr);
  gl_->CompileShader(shader);
  GLint ok = 0;
  gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  gl_->GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so log.data() is a valid empty string when the driver reports no
  // log.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl_->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  gl_->DeleteShader(shader);
  return 0;
}

bool GlProgram::Build(const char* name, const char* header, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, header, vertexSource, error);
  const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, header, fragmentSource, error) : 0;
  if (!fragment) {
    if (vertex) gl_->DeleteShader(vertex);
    error = std::string(name) + " " + error;
    return false;
  }
  program_ = gl_->CreateProgram();
  gl_->AttachShader(program_, vertex);
  gl_->AttachShader(program_, fragment);
  gl_->LinkProgram(program_);
  // The shaders are still attached, so this only marks them; they go away with the program.
  gl_->DeleteShader(vertex);
  gl_->DeleteShader(fragment);
  GLint ok = 0;
  gl_->GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[1024] = {};
  gl_->GetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = std::string(name) + " program does not link: " + log;
  // program_ stays set after a failed link, and the destructor deletes it.
  return false;
}

// A name the linked program does not have is cached as -1, which the glUniform calls ignore.
GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it == uniforms_.end()) it = uniforms_.emplace(name, gl_->GetUniformLocation(program_, name)).first;
  return it->second;
}

}  // namespace engine
