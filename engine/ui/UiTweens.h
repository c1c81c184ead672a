#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI properties on the tween library. The rectangle tweens target the rectangle's
// Transform, the same key as the transform tweens (move, scale, rotate), so one look-up by the
// Transform finds every tween of a UI object's geometry; colour and fade tweens target the graphic
// or the canvas group. Each ends quietly when its target is destroyed.
class UiTweens {
 public:
  // Snapping rounds to whole units (halves to even) on every update.
  static Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration, bool snapping = false);
  static Tween AnchorPosX(RectTransform& rect, float to, float duration, bool snapping = false);
  static Tween AnchorPosY(RectTransform& rect, float to, float duration, bool snapping = false);
  static Tween SizeDelta(RectTransform& rect, glm::vec2 to, float duration, bool snapping = false);
  static Tween Fade(CanvasGroup& group, float to, float duration);
  static Tween Fade(Graphic& graphic, float to, float duration);
  static Tween ColorTo(Graphic& graphic, const Color& to, float duration);
  static Tween FillAmount(Image& image, float to, float duration);
};

}  // namespace engine::ui
