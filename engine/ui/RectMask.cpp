/*
 * Combines the enabled masks found on an object and its ancestors, either to test a point or to
 * build a clip rectangle. Both go through ForEachMask, so drawing and pointer tests follow the
 * same set of masks.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

template <class Visit>
void ForEachMask(const GameObject& object, Visit&& visit) {
  for (const GameObject* o = &object; o; o = o->ParentObject()) {
    RectMask* mask = o->GetComponent<RectMask>();
    if (mask && mask->Enabled()) visit(RectTransform::Of(mask->GetGameObject()));
  }
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Rectangles that do not overlap give a zero size, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

bool RectMask::Passes(const GameObject& object, glm::vec2 screen) {
  bool inside = true;
  ForEachMask(object, [&](const RectTransform& rect) { inside = inside && rect.ContainsScreenPoint(screen); });
  return inside;
}

std::optional<Rect> RectMask::ClipRect(const GameObject& object) {
  std::optional<Rect> clip;
  ForEachMask(object, [&](const RectTransform& rect) {
    Rect r = rect.WorldRect();
    // The first mask supplies the starting rectangle and later ones narrow it. No value means
    // unclipped, whereas a rectangle without area means fully clipped.
    clip = clip ? Intersect(*clip, r) : r;
  });
  return clip;
}

}  // namespace engine::ui
