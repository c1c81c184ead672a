#pragma once
#include <optional>
#include <string>

#include "engine/core/Rect.h"

namespace engine {

// Insets of the safe area from each edge of the screen, in pixels.
struct ScreenInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Edge smoothing by several samples a pixel. Auto turns it on except on a software rasterizer, where
// four samples cost about a quarter of a second at start and four times the pixel work each frame.
enum class Multisampling { Auto, On, Off };

// How the application shell opens: the window (or the headless screen) and the data folder.
struct ShellConfig {
  std::string title = "Pop Puzzle";
  int width = 540;   // window size in screen coordinates; the drawable may hold more pixels (high DPI)
  int height = 960;
  bool fullscreen = false;
  std::optional<ScreenInsets> safeAreaInsets;  // none: the safe area is the whole window
  std::string dataDir;                         // empty: SDL's preference path
  bool offline = false;
  // Draw through OpenGL ES 3.0 and the phones' shaders, as a phone does (always so on a phone).
  bool openGlEs = false;
  Multisampling multisampling = Multisampling::Auto;
  // Headless only: draw real pixels into an offscreen OpenGL framebuffer (for screenshots) instead
  // of drawing nothing.
  bool drawOffscreen = false;
  // Headless only: false builds no frame at all, for a run whose pictures no one sees (the bot's).
  // The UI is still laid out and answers the pointer; only the drawing into nothing goes.
  bool buildFrames = true;
  // Headless only: while the game only waits (no pointer held or on its way, nothing waiting on real
  // time), one frame may cover this many device frames of 1/60 s, so a wait takes fewer frames.
  // 1: every frame is a device frame. At most HeadlessShell::kMaxIdleFrames.
  int idleFrames = 1;

  // The safe area of a screen of that many pixels, origin bottom-left; insets given in window
  // coordinates are scaled by the pixel density. Never larger than the screen.
  Rect SafeArea(int pixelWidth, int pixelHeight, float pixelDensity = 1) const;
};

}  // namespace engine
