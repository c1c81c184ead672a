/*
 * Sets up a GL context without a window through EGL and gives it a framebuffer of its own to draw
 * into. Create builds one for the caller to own, while Shared keeps one per flavour for the whole
 * process. Init works in a fixed order: display, API, context, make current, then framebuffer,
 * since each step needs the ones before. Handles are stored as soon as they exist, so the
 * destructor can undo a setup that stopped halfway. On phones every entry point just reports that
 * there is nothing to offer.
 */
#include "engine/render/OffscreenGlContext.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)

// The phones draw only into SDL's window: no headless drawing there, and no EGL to link (iOS has none).
namespace engine {

void* OffscreenGlContext::ProcAddress(const char*) { return nullptr; }

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int, int, std::string& error, GlRenderer::Flavour) {
  error = "no offscreen drawing on this platform";
  return nullptr;
}

OffscreenGlContext* OffscreenGlContext::Shared(int, int, std::string& error, GlRenderer::Flavour) {
  error = "no offscreen drawing on this platform";
  return nullptr;
}

OffscreenGlContext::~OffscreenGlContext() = default;

}  // namespace engine

#else

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

// GL functions are fetched by name through EGL, so nothing here links against a GL library. F must
// match the function's real signature, as the cast checks nothing.
template <class F>
F Proc(const char* name) {
  return reinterpret_cast<F>(eglGetProcAddress(name));
}

EGLenum ApiOf(GlRenderer::Flavour flavour) {
  return flavour == GlRenderer::Flavour::Es30 ? EGL_OPENGL_ES_API : EGL_OPENGL_API;
}

}  // namespace

void* OffscreenGlContext::ProcAddress(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int width, int height, std::string& error,
                                                               GlRenderer::Flavour flavour) {
  std::unique_ptr<OffscreenGlContext> gl(new OffscreenGlContext());
  // On failure the half-built object is destroyed here, and its destructor releases only what Init
  // had reached.
  if (!gl->Init(width, height, flavour, error)) return nullptr;
  return gl;
}

// The size counts only on the call that creates the context: after a first call with 640 × 480,
// one asking for 1920 × 1080 still gets 640 × 480. The returned context stays owned by the slot
// and must not be deleted.
OffscreenGlContext* OffscreenGlContext::Shared(int width, int height, std::string& error,
                                               GlRenderer::Flavour flavour) {
  struct Slot {
    std::string failure;
    OffscreenGlContext* context = nullptr;
  };
  static Slot core, es;
  Slot& slot = flavour == GlRenderer::Flavour::Es30 ? es : core;
  // A recorded failure is final: later calls return its message without trying EGL again.
  if (!slot.context && slot.failure.empty()) {
    slot.context = Create(width, height, slot.failure, flavour).release();
    // An empty message would look like a slot not yet tried, so a failure always leaves some text.
    if (!slot.context && slot.failure.empty()) slot.failure = "unknown EGL failure";
  }
  error = slot.failure;
  // Done on every call, since the other flavour's context may have been made current in between.
  if (slot.context && !slot.context->MakeCurrent()) {
    error = "cannot make the offscreen context current";
    return nullptr;
  }
  return slot.context;
}

bool OffscreenGlContext::MakeCurrent() const {
  // EGL remembers the bound API per thread, so it is set again in case the other flavour was used
  // last.
  eglBindAPI(ApiOf(flavour_));
  // No surface is attached, because all drawing goes to the framebuffer object.
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

bool OffscreenGlContext::Init(int width, int height, GlRenderer::Flavour flavour, std::string& error) {
  auto getDisplay = Proc<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
  EGLDisplay display = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : nullptr;
  if (!display || !eglInitialize(display, nullptr, nullptr)) {
    error = "no surfaceless EGL display";
    return false;
  }
  // Stored right after it is initialized, so that a failure further down still terminates it.
  // MakeCurrent reads this, the flavour and the context from the members too.
  display_ = display;
  flavour_ = flavour;
  const bool es = flavour == GlRenderer::Flavour::Es30;
  // Must come before eglCreateContext, which makes a context for whichever API is bound.
  if (!eglBindAPI(ApiOf(flavour))) {
    error = es ? "EGL has no OpenGL ES" : "EGL has no desktop OpenGL";
    return false;
  }
  const EGLint coreAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // No config is chosen, as there is no surface whose format it would have to match.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, es ? esAttributes : coreAttributes);
  if (!context) {
    error = es ? "no OpenGL ES 3.0 context" : "no GL 3.3 core context";
    return false;
  }
  context_ = context;
  if (!MakeCurrent()) {
    error = "cannot make the offscreen context current";
    return false;
  }
  return CreateFramebuffer(width, height, error);
}

bool OffscreenGlContext::CreateFramebuffer(int width, int height, std::string& error) {
  // Four samples a pixel like the window's, so that tests and screenshots see its smooth edges;
  // without them (a driver that refuses) one sample is still a complete picture.
  GLint maxSamples = 0;
  Proc<PFNGLGETINTEGERVPROC>("glGetIntegerv")(GL_MAX_SAMPLES, &maxSamples);
  // Both tests matter: the driver may offer too few samples, or offer them and still leave the
  // framebuffer incomplete. Either way the single-sample attempt follows.
  if (maxSamples >= kSamples && AttachBuffers(width, height, kSamples)) {
    samples_ = kSamples;
    return true;
  }
  if (AttachBuffers(width, height, 0)) return true;
  error = "framebuffer incomplete";
  return false;
}

bool OffscreenGlContext::AttachBuffers(int width, int height, int samples) {
  // The names are made once, so a second attempt gives the same two renderbuffers new storage
  // instead of leaking the first pair.
  if (!framebuffer_) {
    Proc<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers")(1, &framebuffer_);
    Proc<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers")(2, renderbuffers_);
  }
  Proc<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer")(GL_FRAMEBUFFER, framebuffer_);
  auto bind = Proc<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
  auto storage = Proc<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC>("glRenderbufferStorageMultisample");
  auto attach = Proc<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
  const GLenum formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
  const GLenum points[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  for (int i = 0; i < 2; ++i) {
    bind(GL_RENDERBUFFER, renderbuffers_[i]);
    // A sample count of 0 makes this call allocate ordinary single-sample storage. Colour and
    // depth must have the same count for the framebuffer to be complete.
    storage(GL_RENDERBUFFER, samples, formats[i], width, height);
    attach(GL_FRAMEBUFFER, points[i], GL_RENDERBUFFER, renderbuffers_[i]);
  }
  return Proc<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus")(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

OffscreenGlContext::~OffscreenGlContext() {
  // The GL deletes act on whichever context is current, so this one has to be current here, and
  // they must come before it is released.
  if (framebuffer_) {
    Proc<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers")(1, &framebuffer_);
    Proc<PFNGLDELETERENDERBUFFERSPROC>("glDeleteRenderbuffers")(2, renderbuffers_);
  }
  if (context_) {
    // Released first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  if (display_) eglTerminate(display_);
}

}  // namespace engine

#endif
