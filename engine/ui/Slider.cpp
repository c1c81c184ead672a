/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Pointer input becomes a fraction along the slider's axis, then a value through
 * SetNormalizedValue and SetValue, which clamps it, redraws and raises the event on a change. The
 * range may run backwards, with the minimum above the maximum.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamped(float value) const {
  // std::clamp needs its bounds in order, so they are sorted first; a range of 10 to 0 still
  // limits 12 to 10.
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  // Compares after clamping, so setting 5 on a 0 to 1 slider already at 1 raises nothing.
  if (value_ != old) valueChanged_.Raise(value_);
}

// A backward range works too: 7 in 10 to 0 gives 0.3. Equal ends give 0 instead of dividing by
// zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Setting the value again fits it to the new range and notifies: 8 becomes 5 when the range
  // shrinks to 0 to 5.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

// At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, and covers the full other axis.
// The handle's two anchors meet at 0.3 or 0.7, so its length along the axis comes from its own
// size delta.
void Slider::UpdateVisuals() {
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float t = NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    glm::vec2 lo(0), hi(1);
    if (reversed) lo[axis] = 1 - t;
    else hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.Get()) {
    glm::vec2 lo(0), hi(1);
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  const RectTransform& rect = RectTransform::Of(GetGameObject());
  const Rect r = rect.GetRect();
  const glm::vec2 local = rect.ScreenToLocal(data.position);
  const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  const float size = r.Size()[axis];
  if (size <= 0) return;
  // Subtracting the rectangle's minimum removes the effect of the pivot. On a rectangle from -100
  // to 100, a local 50 gives 0.75, or 0.25 when reversed; points beyond the ends stick to 0 or 1.
  float t = std::clamp((local[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  // The base call comes first, so selection and the pressed state are handled before value
  // listeners run.
  Selectable::OnPointerDown(data);
  SetFromPointer(data);
}

const FieldTable<Slider>& Slider::Fields() {
  static const auto table = FieldTable<Slider>()
                                .Inherit(Selectable::Fields())
                                .Add("minValue", &Slider::min_)
                                .Add("maxValue", &Slider::max_)
                                .Add("wholeNumbers", &Slider::wholeNumbers_)
                                .Add("value", &Slider::value_, &Slider::SetValue)
                                .Add("direction", &Slider::direction_)
                                .Add("fillRect", &Slider::fill_)
                                .Add("handleRect", &Slider::handle_);
  return table;
}

void Slider::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // Fits the value once the range and rounding flag are all read. This raises no event and draws
  // nothing; Awake does the first drawing.
  value_ = Clamped(value_);
}

}  // namespace engine::ui
