#include "gameplay/FPS.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

void FPS::Update() { deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPS::Label() const {
  const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

engine::Rect FPS::LabelRect(int screenWidth, int screenHeight) {
  const int height = FontSize(screenHeight);
  // screen coordinates grow upwards: the top-left box starts one box height below the top
  return engine::Rect{0, static_cast<float>(screenHeight - height), static_cast<float>(screenWidth),
                      static_cast<float>(height)};
}
