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
  if (IsRootCanvas() && Engine::HasCurrent()) FitToScreen(rect);
  const bool active = GetGameObject().ActiveInHierarchy();
  if (LayoutStands(active)) return;
  ++layoutPasses_;
  // Taken before the pass: a change the pass makes itself (a fitter resizing a group) calls for one
  // more pass, as the old every-frame layout reached a settled tree over frames.
  laidOut_ = {GetGameObject().ChangeVersion(), active, true};
  const Gathered& found = Gather(active);
  for (ContentSizeFitter* fitter : found.fitters)
    if (fitter->Enabled()) fitter->Apply();
  for (LayoutGroup* group : found.groups)
    if (group->Enabled()) group->Apply();
  rect.RefreshTree();
}

void Canvas::FitToScreen(RectTransform& rect) {
  IAppFacts& app = Engine::Current().App();
  glm::vec2 screen(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
  Transform& t = GetTransform();
  const glm::vec3 scale{scaleFactor_, scaleFactor_, 1};
  const bool sameFit = fitted_.valid && fitted_.screen == screen && fitted_.reference == referenceResolution_ &&
                       fitted_.match == match_ && fitted_.change == GetGameObject().ChangeVersion();
  if (sameFit && t.LocalScale() == scale && !rect.MovedSinceWritten()) return;
  scaleFactor_ = ScaleFor(screen, referenceResolution_, match_);
  if (t.LocalScale() != glm::vec3(scaleFactor_, scaleFactor_, 1)) t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
  // The setters skip unchanged values; a changed one marks the canvas for a layout pass.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(screen / scaleFactor_);
  if (rect.AnchoredPosition() != glm::vec2(0)) rect.SetAnchoredPosition({0, 0});
  fitted_ = {screen, referenceResolution_, match_, GetGameObject().ChangeVersion(), true};
}

// Nothing the layout reads changed since the last pass: no rectangle, layout field, child, component
// or active state under the canvas (the versions), and no laid-out child moved by hand.
bool Canvas::LayoutStands(bool active) const {
  if (!laidOut_.valid || laidOut_.active != active || laidOut_.change != GetGameObject().ChangeVersion()) return false;
  for (const LayoutGroup* group : Gather(active).groups)
    if (group->Enabled() && group->ChildMovedByHand()) return false;
  return true;
}

const Canvas::Gathered& Canvas::Gather(bool active) const {
  const GameObject& object = GetGameObject();
  if (gathered_.valid && gathered_.active == active && gathered_.shape == object.ShapeVersion()) return gathered_;
  object.GetComponentsInChildren(gathered_.fitters);
  object.GetComponentsInChildren(gathered_.groups);
  object.GetComponentsInChildren(gathered_.graphics);
  std::erase_if(gathered_.graphics, [](const Graphic* g) { return !g->IsDrawn(); });
  gathered_.shape = object.ShapeVersion();
  gathered_.active = active;
  gathered_.valid = true;
  return gathered_;
}

void Canvas::OnEnable() {
  if (Engine::HasCurrent()) {
    Engine::Current().Service<UiRenderHook>();
    Engine::Current().Service<EnabledRegistry<Canvas>>().Add(*this);
  }
  laidOut_.valid = false;
  Refresh();
}

void Canvas::OnDisable() {
  if (!Engine::HasCurrent()) return;
  // FindService may give null, and then there is no registry to leave.
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<Canvas>>()) registry->Remove(*this);
}

void Canvas::Draw(DrawList2D& list) {
  Refresh();
  drawn_ = DrawnGraphics();  // a copy: drawing must not see the list gathered again under it
  for (Graphic* g : drawn_) g->Draw(list);
}

const std::vector<Graphic*>& Canvas::DrawnGraphics() const {
  return Gather(GetGameObject().ActiveInHierarchy()).graphics;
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
