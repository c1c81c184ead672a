#pragma once
#include <glm/vec2.hpp>

namespace engine::ui {

// One frame of the primary pointer, as the event system reads it.
struct PointerSample {
  glm::vec2 position{0};
  bool down = false;   // went down this frame
  bool held = false;   // is down
  bool up = false;     // went up this frame
  bool hovers = true;  // a mouse hovers while up; a finger does not
};

struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};  // since the previous frame
};

// Interfaces a component implements to hear the pointer. The event system calls the nearest
// active and enabled handler at or above the object under the pointer.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};
// Told when the event system's selection moves to or away from its object.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
