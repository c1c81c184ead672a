/*
 * Walks the canvas's drawn graphics backwards, so that the last drawn comes first, and appends
 * those that take the point to the caller's list without clearing it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

void GraphicRaycaster::Raycast(glm::vec2 screen, std::vector<Graphic*>& hits) const {
  Canvas* canvas = GetGameObject().GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  canvas->Refresh();
  const std::vector<Graphic*>& drawn = canvas->DrawnGraphics();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic* g = *it;
    // The plain flag goes first and spares the geometry and mask tests.
    if (g->RaycastTarget() && g->Raycast(screen) && RectMask::Passes(g->GetGameObject(), screen)) hits.push_back(g);
  }
}

}  // namespace engine::ui
