#pragma once
#include "engine/core/FieldTable.h"
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

// Routes the primary pointer to the UI once per frame: the topmost ray-cast target of the
// front-most canvas gets enter/exit, down/up, click (release over the element that took the press)
// and drag (once the pointer has moved past the drag threshold; a drag that begins on a pressed
// control releases that control without a click). Disabling the component switches the UI's
// pointer handling off; a press in progress is released first.
class EventSystem : public Component {
 public:
  using PointerSource = std::function<PointerSample()>;

  // The active and enabled event system, or null.
  static EventSystem* Current();

  // Read once per frame; without a source the event system reads the engine's primary pointer.
  void SetPointerSource(PointerSource source) { source_ = std::move(source); }
  static PointerSample SampleInput();
  void Process(const PointerSample& sample);

  // Graphics under the point over every active root canvas, front-most first.
  static std::vector<Graphic*> RaycastAll(glm::vec2 screen);
  // Whether the last processed pointer position lay over a UI ray-cast target.
  bool IsPointerOverUi() const { return static_cast<bool>(hovered_); }
  GameObject* Hovered() const { return hovered_.Get(); }

  GameObject* Selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The authored fields, declared once.
  static const FieldTable<EventSystem>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateHover(GameObject* target, const PointerEventData& data);
  void Press(GameObject* target, const PointerEventData& data);
  void Drag(const PointerEventData& data);
  void Release(GameObject* target, const PointerEventData& data);
  void CancelPress(const PointerEventData& data);

  PointerSource source_;
  float dragThreshold_ = 10;
  Ref<GameObject> hovered_;
  Ref<Component> enterHandler_;
  Ref<Component> pressHandler_;
  Ref<Component> dragHandler_;
  Ref<GameObject> selected_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  glm::vec2 pressPosition_{0};
  glm::vec2 lastPosition_{0};
};

}  // namespace engine::ui
