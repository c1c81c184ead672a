/*
 * Keeps a list of the enabled bands and measures their rectangles on request. Bands enter and
 * leave the list through OnEnable and OnDisable, and a measurement refreshes the root canvas
 * before reading the rectangle.
 */
#include "ui_framework/HudBand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vantorel::Core::Ui {
namespace {

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation.
std::vector<HudBand*>& Registry() {
  static std::vector<HudBand*> bands;
  return bands;
}

engine::ui::Canvas* RootCanvasOf(const engine::GameObject& object) {
  engine::ui::Canvas* canvas = object.GetComponentInParent<engine::ui::Canvas>();
  while (canvas && !canvas->IsRootCanvas()) {
    // The search goes on from the parent, so that it moves past the nested canvas just found.
    engine::Transform* parent = canvas->GetTransform().Parent();
    canvas = parent ? parent->GetGameObject().GetComponentInParent<engine::ui::Canvas>() : nullptr;
  }
  return canvas;
}

}  // namespace

// The list holds raw pointers, so a band must leave it before it dies; m_registered makes a second
// removal do nothing.
HudBand::~HudBand() { OnDisable(); }

const std::vector<HudBand*>& HudBand::All() { return Registry(); }

std::vector<engine::Rect> HudBand::ScreenRects() {
  std::vector<engine::Rect> rects;
  for (const HudBand* band : Registry()) rects.push_back(band->ScreenRect());
  return rects;
}

engine::Rect HudBand::ScreenRect() const {
  // the canvas lays itself out late in the frame: a band asked about earlier, or right after the
  // screen changed, would answer with the old layout
  if (engine::ui::Canvas* canvas = RootCanvasOf(GetGameObject())) canvas->Refresh();
  return engine::ui::RectTransform::Of(GetGameObject()).WorldRect();
}

void HudBand::OnEnable() {
  if (m_registered) return;
  Registry().push_back(this);
  m_registered = true;
}

void HudBand::OnDisable() {
  if (!m_registered) return;
  auto& bands = Registry();
  bands.erase(std::remove(bands.begin(), bands.end(), this), bands.end());
  m_registered = false;
}

}  // namespace Vantorel::Core::Ui
