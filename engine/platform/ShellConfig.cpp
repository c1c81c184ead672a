/*
 * Turns optional screen insets into a pixel rectangle, cutting down insets that exceed the screen.
 */
#include "engine/platform/ShellConfig.h"

#include <algorithm>

namespace engine {

Rect ShellConfig::SafeArea(int pixelWidth, int pixelHeight, float pixelDensity) const {
  const auto w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
  if (!safeAreaInsets) return {0, 0, w, h};
  const ScreenInsets& in = *safeAreaInsets;
  // The second side gets only what the first left over: at width 100 and density 1, insets 80 and
  // 50 become 80 and 20, so the width ends at 0, not -30.
  const float left = std::min(in.left * pixelDensity, w), right = std::min(in.right * pixelDensity, w - left);
  const float bottom = std::min(in.bottom * pixelDensity, h), top = std::min(in.top * pixelDensity, h - bottom);
  return {left, bottom, w - left - right, h - bottom - top};
}

}  // namespace engine
