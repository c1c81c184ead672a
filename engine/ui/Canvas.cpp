/*
 * Fits a root canvas to the screen, lays out its tree and collects its graphics for drawing.
 * Refresh works in a fixed order: scale and rectangle of the root, content size fitters, layout
 * groups, then the whole tree of rectangles. Draw runs it first, so graphics are drawn with the
 * current layout. Enabled canvases enter a registry of the engine, from which the root canvases
 * are gathered and sorted.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderHook.h"

namespace engine::ui {

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
  // Sizes of zero or less have no usable ratio or logarithm, so the scale falls back to 1.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending logarithms treats doubling and halving as equal steps: at twice the reference width,
  // half its height and match 0.5, the logs 1 and -1 meet at 0 and the scale is 1, where a plain
  // average would give 1.25.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float t = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

// The search starts at the parent, so that this canvas is not found as its own ancestor.
bool Canvas::IsRootCanvas() const {
  GameObject* parent = GetGameObject().ParentObject();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::Refresh() {
  RectTransform& rect = RectTransform::Of(GetGameObject());
  // A nested canvas keeps its own rectangle and scale and goes straight to the layout steps.
  if (IsRootCanvas() && Engine::HasCurrent()) {
    IAppFacts& app = Engine::Current().App();
    glm::vec2 screen(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
    scaleFactor_ = ScaleFor(screen, referenceResolution_, match_);
    Transform& t = GetTransform();
    t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    // Set only what changed: each setter re-resolves the whole tree.
    if (rect.AnchorMin() != glm::vec2(0) || rect.AnchorMax() != glm::vec2(0)) rect.SetAnchors({0, 0}, {0, 0});
    if (rect.Pivot() != glm::vec2(0)) rect.SetPivot({0, 0});
    // Dividing by the scale makes the scaled rectangle cover the screen: a 2160 x 1920 screen with
    // reference 1080 x 1920 and match 0 has scale 2 and a rectangle of 1080 x 960 units.
    if (rect.SizeDelta() != screen / scaleFactor_) rect.SetSizeDelta(screen / scaleFactor_);
    if (rect.AnchoredPosition() != glm::vec2(0)) rect.SetAnchoredPosition({0, 0});
  }
  for (ContentSizeFitter* fitter : GetGameObject().GetComponentsInChildren<ContentSizeFitter>())
    if (fitter->Enabled()) fitter->Apply();
  for (LayoutGroup* group : GetGameObject().GetComponentsInChildren<LayoutGroup>())
    if (group->Enabled()) group->Apply();
  rect.RefreshTree();
}

void Canvas::OnEnable() {
  if (Engine::HasCurrent()) {
    // The result is dropped; the call is there so that the engine has the hook once a canvas is
    // enabled.
    Engine::Current().Service<UiRenderHook>();
    Engine::Current().Service<EnabledRegistry<Canvas>>().Add(*this);
  }
  Refresh();
}

void Canvas::OnDisable() {
  if (!Engine::HasCurrent()) return;
  // FindService may give null, and then there is no registry to leave.
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<Canvas>>()) registry->Remove(*this);
}

void Canvas::Draw(DrawList2D& list) {
  Refresh();
  GraphicsInDrawOrder(drawn_);
  for (Graphic* g : drawn_) g->Draw(list);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> drawn;
  GraphicsInDrawOrder(drawn);
  return drawn;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out) const {
  GetGameObject().GetComponentsInChildren(out);
  // Erasing keeps the order of what remains, so the list stays in hierarchy order.
  std::erase_if(out, [](const Graphic* g) { return !g->IsDrawn(); });
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> roots;
  ActiveRootCanvases(roots);
  return roots;
}

// Only a strictly greater neighbour is swapped, so equal orders stay as the registry lists them:
// 2, 0, 2 becomes 0, 2, 2 with the first 2 still ahead of the other.
void Canvas::ActiveRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  if (Engine::HasCurrent())
    if (auto* registry = Engine::Current().FindService<EnabledRegistry<Canvas>>())
      for (Canvas* c : registry->All())
        if (c->IsRootCanvas()) out.push_back(c);
  // An insertion sort: stable like std::stable_sort, without its buffer, and there are few canvases.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder_ > out[j]->sortingOrder_; --j) std::swap(out[j - 1], out[j]);
}

const FieldTable<Canvas>& Canvas::Fields() {
  // Built once, at the first call. The strings are the keys looked up in authored data, so
  // renaming one cuts off data that uses the old key.
  static const auto table = FieldTable<Canvas>()
                                .Add("referenceResolution", &Canvas::referenceResolution_)
                                .Add("matchWidthOrHeight", &Canvas::match_)
                                .Add("sortingOrder", &Canvas::sortingOrder_);
  return table;
}

void Canvas::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine::ui
