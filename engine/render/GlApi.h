/*
 * Declares a table of OpenGL function pointers generated from a single macro list. The list is
 * expanded here to declare the pointers and again in Load to fetch them, so adding an entry to it
 * covers both. Callers run Load first and then make their GL calls through the members. GlProgram
 * keeps a pointer to the table, so the table must outlive the programs built on it and stay at the
 * same address.
 */
#pragma once
#include <GL/glcorearb.h>

#include <functional>
#include <string>

namespace engine {

// The OpenGL 3.3 core / ES 3.0 entry points the renderer uses, looked up at run time through the loader the
// window gives (SDL_GL_GetProcAddress on every platform), so nothing links against a GL library.
#define POP_GL_FUNCTIONS(X)                                                                                    \
  X(GETSTRING, GetString) X(GETERROR, GetError) X(VIEWPORT, Viewport) X(CLEARCOLOR, ClearColor) X(CLEAR, Clear) \
  X(ENABLE, Enable) X(DISABLE, Disable) X(BLENDFUNC, BlendFunc)                      \
  X(DEPTHMASK, DepthMask) X(DEPTHFUNC, DepthFunc) X(SCISSOR, Scissor) X(READPIXELS, ReadPixels)                 \
  X(PIXELSTOREI, PixelStorei)                                       \
  X(GENTEXTURES, GenTextures) X(DELETETEXTURES, DeleteTextures) X(BINDTEXTURE, BindTexture)                     \
  X(TEXIMAGE2D, TexImage2D) X(TEXPARAMETERI, TexParameteri) X(ACTIVETEXTURE, ActiveTexture)                    \
  X(GENBUFFERS, GenBuffers) X(DELETEBUFFERS, DeleteBuffers) X(BINDBUFFER, BindBuffer)                           \
  X(BUFFERDATA, BufferData) X(GENVERTEXARRAYS, GenVertexArrays) X(DELETEVERTEXARRAYS, DeleteVertexArrays)       \
  X(BINDVERTEXARRAY, BindVertexArray) X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray)                       \
  X(VERTEXATTRIBPOINTER, VertexAttribPointer) X(DRAWELEMENTS, DrawElements) X(CREATESHADER, CreateShader)       \
  X(SHADERSOURCE, ShaderSource) X(COMPILESHADER, CompileShader) X(GETSHADERIV, GetShaderiv)                     \
  X(GETSHADERINFOLOG, GetShaderInfoLog) X(DELETESHADER, DeleteShader) X(CREATEPROGRAM, CreateProgram)           \
  X(ATTACHSHADER, AttachShader) X(LINKPROGRAM, LinkProgram) X(GETPROGRAMIV, GetProgramiv)                       \
  X(GETPROGRAMINFOLOG, GetProgramInfoLog) X(DELETEPROGRAM, DeleteProgram) X(USEPROGRAM, UseProgram)             \
  X(GETUNIFORMLOCATION, GetUniformLocation) X(UNIFORM1I, Uniform1i) X(UNIFORM1F, Uniform1f)                     \
  X(UNIFORM3FV, Uniform3fv) X(UNIFORM4FV, Uniform4fv) X(UNIFORMMATRIX3FV, UniformMatrix3fv)                     \
  X(UNIFORMMATRIX4FV, UniformMatrix4fv) X(GETINTEGERV, GetIntegerv) X(GENFRAMEBUFFERS, GenFramebuffers)         \
  X(DELETEFRAMEBUFFERS, DeleteFramebuffers) X(BINDFRAMEBUFFER, BindFramebuffer)                                 \
  X(GENRENDERBUFFERS, GenRenderbuffers) X(DELETERENDERBUFFERS, DeleteRenderbuffers)                             \
  X(BINDRENDERBUFFER, BindRenderbuffer) X(RENDERBUFFERSTORAGE, RenderbufferStorage)                             \
  X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer) X(BLITFRAMEBUFFER, BlitFramebuffer)                       \
  X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus)

// A required member may be called only after Load has returned true. A failed Load stops midway:
// the pointers before the missing one are set and those after it are untouched.
// ReleaseShaderCompiler needs a null check even after success.
struct GlApi {
  using Loader = std::function<void*(const char*)>;

// The upper-case argument builds the pointer type and the other names the member: X(CLEAR, Clear)
// becomes PFNGLCLEARPROC Clear = nullptr. Load makes the string glClear from the second argument,
// so both spellings must match GL's own.
#define POP_GL_MEMBER(upper, name) PFNGL##upper##PROC name = nullptr;
  POP_GL_FUNCTIONS(POP_GL_MEMBER)
#undef POP_GL_MEMBER
  // Optional (GL 4.1, ES 2.0, ARB_ES2_compatibility): null where the driver lacks it.
  PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;

  // False, naming the first entry point the driver lacks, when any is missing.
  bool Load(const Loader& loader, std::string& error);
};

}  // namespace engine
