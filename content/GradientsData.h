#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

// The background gradients a bonus level cycles through, and how long each change takes.
//   {"type": "GradientsData", "fields": {"lerpDuration": 2.5,
//    "m_gradients": [{"startColor": [r, g, b, a], "endColor": [r, g, b, a], "angle": 30}, ...]}}
class GradientsData : public engine::DataAsset {
 public:
  struct GradientData {
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    float angle = 0;
  };

  std::vector<GradientData> m_gradients;
  float lerpDuration = 1;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  const std::vector<GradientData>& Gradients() const { return m_gradients; }
  float LerpDuration() const { return lerpDuration; }
  // A developer tool: a gradient of two random colours (random hue, saturation and value), angle 0.
  void AddRandom();
};
