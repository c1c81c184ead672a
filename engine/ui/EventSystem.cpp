/*
 * Turns one pointer sample per frame into enter, exit, down, up, click, drag and selection calls
 * on components. Process casts the rays, updates the hover, then handles press or drag, then
 * release, and stores lastPosition_ at the end because the next delta is measured from it.
 * Handlers are remembered between frames as Refs and checked again through As, so one disabled in
 * the meantime gets no further call.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {
namespace {

// The nearest active and enabled component implementing I at or above the object.
template <class I>
Component* FindHandler(GameObject* object) {
  // Searching upwards lets a press on a child reach the control that contains it. An inactive or
  // disabled handler does not end the search, and a null object gives null.
  for (GameObject* o = object; o; o = o->ParentObject())
    for (const auto& c : o->Components())
      if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) return c.get();
  return nullptr;
}

// Null also covers a component that lacks the interface: pressHandler_ may hold one that handles
// clicks but not down or up.
template <class I>
I* As(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && c->IsActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

}  // namespace

// The first of the enabled event systems in object order, as a search of every object would find it;
// only while none has been enabled yet (a scene still being built) is every object searched.
EventSystem* EventSystem::Current() {
  EventSystem* first = nullptr;
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<EventSystem>>())
    for (EventSystem* candidate : registry->All()) {
      if (candidate->IsPendingDestroy() || !candidate->GetGameObject().IsInLoadedScene() ||
          !candidate->IsActiveAndEnabled())
        continue;
      if (!first || candidate->Handle().index < first->Handle().index) first = candidate;
    }
  return first ? first : GameObject::FindObjectOfType<EventSystem>();
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<Graphic*> hits;
  std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
  // The list is walked from its end so that the last canvas fills the front of hits, which Process
  // takes as the target.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (auto* raycaster = (*it)->GetGameObject().GetComponent<GraphicRaycaster>(); raycaster && raycaster->Enabled())
      raycaster->Raycast(screen, hits);
  return hits;
}

PointerSample EventSystem::SampleInput() {
  PointerSample sample;
  sample.position = Input::MousePosition();
  sample.down = Input::GetMouseButtonDown(0);
  sample.held = Input::GetMouseButton(0);
  sample.up = Input::GetMouseButtonUp(0);
  // A mouse hovers between presses; a finger is only over something while it touches.
  sample.hovers = Engine::Current().App().Platform() == RuntimePlatform::Desktop;
  return sample;
}

void EventSystem::Update() {
  if (Current() != this) return;  // with two event systems only the first routes the pointer
  Process(source_ ? source_() : SampleInput());
}

void EventSystem::Process(const PointerSample& sample) {
  if (!IsActiveAndEnabled()) return;
  // On the first frame of a press pressing_ is still false, so the delta is zero and a finger
  // landing far from the last touch causes no jump.
  PointerEventData data{sample.position, pressPosition_, pressing_ ? sample.position - lastPosition_ : glm::vec2(0)};
  // A finger that is not on the screen is over nothing: no ray is cast until it comes down.
  const bool touching = sample.hovers || sample.held || sample.down || sample.up;
  std::vector<Graphic*> hits = touching ? RaycastAll(sample.position) : std::vector<Graphic*>{};
  GameObject* target = hits.empty() ? nullptr : &hits.front()->GetGameObject();

  // For a touch sample with only up set this clears the hover, while target itself is kept for
  // Release to decide the click.
  UpdateHover(sample.hovers || sample.held || sample.down ? target : nullptr, data);
  if (sample.down) {
    pressPosition_ = sample.position;
    data.pressPosition = sample.position;
    Press(target, data);
  } else if (sample.held && pressing_) {
    Drag(data);
  }
  // Tested apart from down, so a tap that starts and ends within one sample still gets its press,
  // release and click.
  if (sample.up && pressing_) {
    Release(target, data);
    if (!sample.hovers) UpdateHover(nullptr, data);
  }
  lastPosition_ = sample.position;
}

void EventSystem::UpdateHover(GameObject* target, const PointerEventData& data) {
  // The raw target is recorded even when the handler is unchanged: moving between two children of
  // one control changes hovered_ but sends no enter or exit.
  hovered_ = target;
  Component* handler = FindHandler<IPointerEnterHandler>(target);
  if (handler == enterHandler_.Get()) return;
  if (auto* old = As<IPointerExitHandler>(enterHandler_)) old->OnPointerExit(data);
  enterHandler_ = handler;
  if (handler) dynamic_cast<IPointerEnterHandler*>(handler)->OnPointerEnter(data);
}

void EventSystem::Press(GameObject* target, const PointerEventData& data) {
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  Component* handler = FindHandler<IPointerDownHandler>(target);
  // A click handler takes the press only when no down handler is found anywhere up the chain, even
  // if the click handler is nearer.
  if (!handler) handler = FindHandler<IPointerClickHandler>(target);
  pressHandler_ = handler;
  dragHandler_ = FindHandler<IDragHandler>(target);
  // Pressing anything else drops the selection; a selectable that takes the press selects itself.
  if (selected_.Get() != (handler ? &handler->GetGameObject() : nullptr)) SetSelected(nullptr);
  // Looked up again through the Ref because the deselect callbacks just before may have disabled
  // the handler.
  if (auto* down = As<IPointerDownHandler>(pressHandler_)) down->OnPointerDown(data);
}

void EventSystem::Drag(const PointerEventData& data) {
  auto* drag = As<IDragHandler>(dragHandler_);
  if (!drag) return;
  if (!dragging_) {
    // The distance is measured from the press, not from the last frame, so slow movement adds up.
    // With a threshold of 10, moving from (100,100) to (105,105) is about 7.1 and waits; (106,108)
    // is exactly 10 and starts the drag.
    if (glm::distance(data.position, pressPosition_) < dragThreshold_) return;
    dragging_ = true;
    // When another component holds the press, it gets its up now and the click is lost. When one
    // component handles both, it keeps the press and can still be clicked on release.
    if (pressHandler_.Get() != dragHandler_.Get()) {
      if (auto* up = As<IPointerUpHandler>(pressHandler_)) up->OnPointerUp(data);
      pressHandler_.Reset();
      eligibleForClick_ = false;
    }
    drag->OnBeginDrag(data);
  }
  // The frame that begins the drag also delivers its movement here; a frame without movement sends
  // nothing.
  if (data.delta != glm::vec2(0)) drag->OnDrag(data);
}

void EventSystem::Release(GameObject* target, const PointerEventData& data) {
  // This pointer is only compared with the handler found after OnPointerUp, never dereferenced, so
  // that callback may destroy the component.
  Component* press = pressHandler_.Get();
  if (auto* up = As<IPointerUpHandler>(pressHandler_)) up->OnPointerUp(data);
  Component* click = FindHandler<IPointerClickHandler>(target);
  if (eligibleForClick_ && press && click == press) dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(data);
  if (dragging_)
    if (auto* drag = As<IDragHandler>(dragHandler_)) drag->OnEndDrag(data);
  pressing_ = dragging_ = eligibleForClick_ = false;
  pressHandler_.Reset();
  dragHandler_.Reset();
}

// Ends the press without a click and also ends the hover, unlike Release. The selection is left as
// it is.
void EventSystem::CancelPress(const PointerEventData& data) {
  if (auto* up = As<IPointerUpHandler>(pressHandler_)) up->OnPointerUp(data);
  if (dragging_)
    if (auto* drag = As<IDragHandler>(dragHandler_)) drag->OnEndDrag(data);
  if (auto* exit = As<IPointerExitHandler>(enterHandler_)) exit->OnPointerExit(data);
  pressing_ = dragging_ = eligibleForClick_ = false;
  pressHandler_.Reset();
  dragHandler_.Reset();
  enterHandler_.Reset();
  hovered_.Reset();
}

void EventSystem::OnEnable() { Engine::Current().Service<EnabledRegistry<EventSystem>>().Add(*this); }

void EventSystem::OnDisable() {
  CancelPress({lastPosition_, pressPosition_, {0, 0}});
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<EventSystem>>()) registry->Remove(*this);
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the callbacks, so Selected() already gives the new object inside OnDeselect, and
  // a nested call with the same object returns at once.
  selected_ = object;
  if (old)
    for (ISelectHandler* h : old->GetComponents<ISelectHandler>()) h->OnDeselect();
  if (object)
    for (ISelectHandler* h : object->GetComponents<ISelectHandler>()) h->OnSelect();
}

const FieldTable<EventSystem>& EventSystem::Fields() {
  static const auto table = FieldTable<EventSystem>().Add("dragThreshold", &EventSystem::dragThreshold_);
  return table;
}

void EventSystem::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine::ui
