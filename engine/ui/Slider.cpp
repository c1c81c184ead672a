#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetValue(float value) {
  value_ = std::clamp(value, minValue_, maxValue_);
  UpdateFill();
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = std::min(minValue, maxValue);
  maxValue_ = std::max(minValue, maxValue);
  SetValue(value_);
}

float Slider::NormalizedValue() const {
  return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateFill();
}

void Slider::UpdateFill() {
  RectTransform* fill = fill_.Get();
  if (!fill) return;
  fill->SetAnchors({0, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
}

void Slider::ReadFields(const nlohmann::json& fields, ObjectReadContext& context) {
  const FieldReader reader(fields, context.Path());
  float minValue = minValue_, maxValue = maxValue_;
  reader.Read("minValue", minValue);
  reader.Read("maxValue", maxValue);
  SetRange(minValue, maxValue);
  float value = value_;
  if (reader.Read("value", value)) SetValue(value);
  context.ObjectRef<RectTransform>(reader, "fillRect", [this](RectTransform* fill) { SetFillRect(fill); });
}

}  // namespace engine::ui
