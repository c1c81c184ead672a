/*
 * Builds tweens from a target, a getter, a setter, an end value and a duration, and leaves the
 * running to the tween library. The rectangle tweens go through RectTween, which targets the
 * Transform and finds the RectTransform again on each read and write. The others bind directly to
 * the graphic, image or canvas group they change.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// A rectangle value read and written through the Transform the tween targets.
template <class T, class Get, class Set>
Tween RectTween(RectTransform& rect, Get get, Set set, const T& to, float duration, bool snapping) {
  // The get and set functions are copied into the lambdas because the tween uses them after this
  // call has returned. The rect reference is used only here, to reach the Transform, and is not
  // captured.
  Tween tween = Tweens::To<T>(
      rect.GetTransform(),
      [get](Transform& t) {
        RectTransform* r = t.GetGameObject().GetComponent<RectTransform>();
        // Without a RectTransform on the object the read gives a zero value, and the setter below
        // does nothing.
        return r ? get(*r) : T{};
      },
      [set](Transform& t, const T& value) {
        if (RectTransform* r = t.GetGameObject().GetComponent<RectTransform>()) set(*r, value);
      },
      to, duration);
  if (snapping) tween.SetSnapping(true);
  return tween;
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform& rect, glm::vec2 to, float duration, bool snapping) {
  return RectTween<glm::vec2>(
      rect, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); }, to, duration, snapping);
}

// Writes x together with the y held at that moment, so a tween of y can run on the same rectangle
// at the same time. Capturing y at the start would undo the other tween's progress on every
// update.
Tween UiTweens::AnchorPosX(RectTransform& rect, float to, float duration, bool snapping) {
  return RectTween<float>(
      rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, const float& x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }, to, duration,
      snapping);
}

// The mirror of AnchorPosX: x is read afresh at each write and kept.
Tween UiTweens::AnchorPosY(RectTransform& rect, float to, float duration, bool snapping) {
  return RectTween<float>(
      rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, const float& y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, to, duration,
      snapping);
}

Tween UiTweens::SizeDelta(RectTransform& rect, glm::vec2 to, float duration, bool snapping) {
  return RectTween<glm::vec2>(
      rect, [](RectTransform& r) { return r.SizeDelta(); },
      [](RectTransform& r, const glm::vec2& v) { r.SetSizeDelta(v); }, to, duration, snapping);
}

// Changes the group's alpha and leaves the colours of its graphics as they are.
Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
  return Tweens::To<float>(
      group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, const float& a) { g.SetAlpha(a); }, to,
      duration);
}

// Reads the current colour on each update and replaces only its alpha, so red, green and blue may
// change while the fade runs.
Tween UiTweens::Fade(Graphic& graphic, float to, float duration) {
  return Tweens::To<float>(
      graphic, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, const float& a) {
        Color c = g.GetColor();
        c.a = a;
        g.SetColor(c);
      },
      to, duration);
}

// Drives all four channels, alpha included. Run together with Fade on the same graphic, both write
// the alpha and the later write in each update wins.
Tween UiTweens::ColorTo(Graphic& graphic, const Color& to, float duration) {
  return Tweens::To<Color>(
      graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const Color& c) { g.SetColor(c); }, to,
      duration);
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
  return Tweens::To<float>(
      image, [](Image& i) { return i.FillAmount(); }, [](Image& i, const float& v) { i.SetFillAmount(v); }, to,
      duration);
}

}  // namespace engine::ui
