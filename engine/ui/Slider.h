#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between a minimum and a maximum shown by a fill rectangle (its anchors span the filled
// part of the slider) and optionally a handle; pressing or dragging sets the value from the pointer
// while the slider is interactable. Loading bars and settings sliders.
class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  void SetValue(float value);
  // Sets the value without raising the change event.
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);
  void SetDirection(Direction d);
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  Event<float>& OnValueChanged() { return valueChanged_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override { SetFromPointer(data); }
  void OnDrag(const PointerEventData& data) override { SetFromPointer(data); }
  void OnEndDrag(const PointerEventData&) override {}

  // The authored fields, declared once; the value can be animated.
  static const FieldTable<Slider>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Awake() override { UpdateVisuals(); }  // the fill and handle references are resolved by now

 private:
  float Clamped(float value) const;
  void SetFromPointer(const PointerEventData& data);
  void UpdateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Event<float> valueChanged_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Slider::Direction> {
  static constexpr const char* kNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 4;
};
