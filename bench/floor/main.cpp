// The start-up floor: a bare SDL2 window with an OpenGL 3.3 context that shows one cleared frame and
// quits, printing how long after the exec that frame was shown (first_frame_ms=...). The game's own
// start-up is measured against it by bench/startup.sh.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Milliseconds since the exec, as the system counts them: the process start from /proc (to a clock
// tick), the same way the game's summary counts its startup_ms.
double MillisecondsSinceExec() {
  std::ifstream stat("/proc/self/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double startMs = -1;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) startMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  if (startMs < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - startMs;
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  using Finish = void (*)();
  auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  if (clearColor && clear) {
    clearColor(0.2f, 0.2f, 0.3f, 1);
    clear(0x00004000u | 0x00000100u);  // colour and depth
  }
  SDL_GL_SwapWindow(window);
  if (finish) finish();
  std::printf("first_frame_ms=%.1f\n", MillisecondsSinceExec());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
