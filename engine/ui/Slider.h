#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class RectTransform;

// A bar that shows a value between a minimum and a maximum by stretching its fill rect from the
// left: the fill's right anchor sits at the value's fraction of the bar.
class Slider : public Component {
 public:
  float Value() const { return value_; }
  void SetValue(float value);  // kept within [MinValue, MaxValue]
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  float NormalizedValue() const;
  void SetFillRect(RectTransform* fill);
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  void UpdateFill();
  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  Ref<RectTransform> fill_;
};

}  // namespace engine::ui
