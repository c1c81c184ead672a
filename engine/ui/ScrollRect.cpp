/*
 * Turns pointer drags, leftover velocity and normalised values into anchored positions of a
 * content rectangle. OnBeginDrag records where the pointer and the content started, and OnDrag
 * places the content from those two points. LateUpdate then runs Move for springing and coasting,
 * samples the drag velocity and raises the change event. Both paths ask CalculateOffset how far
 * the content is from filling the view, measured in viewport space. While dragging_ is set, Move
 * leaves the content alone, so the two never compete for its position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The fallback goes through RectTransform::Of, so this const call can add a RectTransform to an
// object that has none.
RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  return RectTransform::Of(GetGameObject());
}

// The result keeps the sign of overStretch and approaches viewSize without reaching it. A stretch
// of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((target - current > 0) == (result > target)) {  // never overshoot
    result = target;
    velocity = 0;
  }
  return result;
}

Rect ScrollRect::ViewBounds() const { return Viewport().GetRect(); }

Rect ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (!content) return {};
  const glm::mat4 toViewport = Viewport().GetTransform().WorldToLocalMatrix();
  auto corners = content->GetWorldCorners();
  glm::vec2 lo(toViewport * glm::vec4(corners[0], 1)), hi = lo;
  for (const glm::vec3& c : corners) {
    glm::vec2 p(toViewport * glm::vec4(c, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view is widened around its pivot, so it counts as filling the view
  // while it rests there. With a view of 400, content of 100 and pivot 1, the low side drops by
  // 300 and the high side stays.
  const Rect view = ViewBounds();
  const glm::vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = view.Size()[axis] - (hi[axis] - lo[axis]);
    if (excess > 0) {
      lo[axis] -= excess * pivot[axis];
      hi[axis] += excess * (1 - pivot[axis]);
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The offset points back toward the view: with a view of 0 to 400 and content moved to 30 to 630,
// it is -30. ContentBounds is at least as large as the view, so a gap can open on one side of an
// axis at a time. Disabled axes keep zero.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    float lo = content.Min()[axis] + delta[axis], hi = content.Max()[axis] + delta[axis];
    if (lo > view.Min()[axis]) offset[axis] = view.Min()[axis] - lo;
    else if (hi < view.Max()[axis]) offset[axis] = view.Max()[axis] - hi;
  }
  return offset;
}

glm::vec2 ScrollRect::PointerInViewport(glm::vec2 screen) const { return Viewport().ScreenToLocal(screen); }

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  glm::vec2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

// Zeroing the velocity stops any coasting at once. A drag refused here leaves dragging_ false, so
// OnDrag ignores its later events.
void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content_ || !IsActiveAndEnabled()) return;
  velocity_ = {0, 0};
  pointerStart_ = PointerInViewport(data.pressPosition);  // the content follows the finger from where it went down
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !content_) return;
  // Working from the start points, not from the last frame, keeps the rubber-band resistance from
  // compounding over successive events.
  glm::vec2 position = contentStart_ + (PointerInViewport(data.position) - pointerStart_);
  glm::vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
  // The content is first put exactly on its edge. Elastic mode then subtracts the damped stretch,
  // which pushes it back out by less than the pointer moved; clamped mode stays on the edge.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const glm::vec2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
  }
  SetContentPosition(position);
}

// velocity_ is kept, so Move can carry the content on from the next LateUpdate.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// Forgetting the previous position keeps a move made while disabled from raising the change event
// or counting as drag speed.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
  hasPrevious_ = false;
}

void ScrollRect::Move(float dt) {
  RectTransform* content = content_.Get();
  if (!content || dt <= 0) return;
  const glm::vec2 offset = CalculateOffset({0, 0});
  if (dragging_ || (offset == glm::vec2(0) && velocity_ == glm::vec2(0))) return;
  glm::vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // Each axis is handled separately, so one can spring back while the other still coasts. Speeds
    // below 1 unit per second are cut to zero so the motion ends.
    if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
      float speed = velocity_[axis];
      position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
      velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
    } else if (inertia_) {
      // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
      // 1000 falls to 135 after one second, however many frames that takes.
      velocity_[axis] *= std::pow(decelerationRate_, dt);
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      position[axis] += velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0;
    }
  }
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  // Move runs before the position is sampled, so its motion is part of this frame's change event.
  Move(dt);
  const glm::vec2 position = content->AnchoredPosition();
  if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
    glm::vec2 measured = (position - previousPosition_) / dt;
    // Blending smooths uneven pointer samples. A frame of 0.02 s takes in 20% of the difference,
    // and one of 0.1 s or longer takes the measured speed in full.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  if (!horizontal_) velocity_.x = 0;
  if (!vertical_) velocity_.y = 0;
  if (hasPrevious_ && position != previousPosition_) valueChanged_.Raise(NormalizedPosition());
  // Stores the position sampled before the event, so a listener that moves the content causes
  // another event next frame.
  previousPosition_ = position;
  hasPrevious_ = true;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  glm::vec2 result(0);
  for (int axis = 0; axis < 2; ++axis) {
    // With content from -150 to 450 and a view from 0 to 400, room is 200 and past is 150, giving
    // 0.75. Content pulled past an edge gives values outside 0 to 1. Without room to scroll the
    // division is skipped and the result is 0 or 1.
    float room = content.Size()[axis] - view.Size()[axis];
    float past = view.Min()[axis] - content.Min()[axis];
    result[axis] = room <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / room;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

// Inverts NormalizedPosition: with room 200 and the view starting at 0, a value of 0.25 puts the
// content's low edge at -50. The value is not clamped, velocity_ is kept, and the direct write
// also moves an axis that is disabled for dragging.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || axis < 0 || axis > 1) return;
  const Rect bounds = ContentBounds();
  const Rect view = ViewBounds();
  float room = bounds.Size()[axis] - view.Size()[axis];
  float wantedMin = view.Min()[axis] - value * room;
  float delta = wantedMin - bounds.Min()[axis];
  if (std::abs(delta) <= 0.01f) return;
  glm::vec2 position = content->AnchoredPosition();
  position[axis] += delta;
  content->SetAnchoredPosition(position);
}

// The table is built on the first call and shared afterwards. Drag state and velocity are not in
// it, so they start from their member defaults.
const FieldTable<ScrollRect>& ScrollRect::Fields() {
  using T = ScrollRect;
  static const auto table = FieldTable<T>()
                                .Add("content", &T::content_)
                                .Add("viewport", &T::viewport_)
                                .Add("horizontal", &T::horizontal_)
                                .Add("vertical", &T::vertical_)
                                .Add("movementType", &T::movementType_)
                                .Add("elasticity", &T::elasticity_)
                                .Add("inertia", &T::inertia_)
                                .Add("decelerationRate", &T::decelerationRate_);
  return table;
}

void ScrollRect::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine::ui
