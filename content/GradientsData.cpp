/*
 * Reads the background gradients and their timing from an asset, and can append a gradient whose
 * colours are drawn as HSV and converted to RGB.
 */
#include "content/GradientsData.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/RandomSource.h"

namespace {
// Expects inputs from 0 to 1. For h = 0.5 and s = v = 1, hp is 3 and c and x are both 1, so case 3
// gives green and blue at 1: cyan. A hue of exactly 1 wraps round to red.
engine::Color FromHsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h * 6.0f, 6.0f);
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const float m = v - c;
  return {r + m, g + m, b + m, 1};
}

engine::Color RandomColor() {
  return FromHsv(engine::Random::Value(), engine::Random::Value(), engine::Random::Value());
}
}  // namespace

void GradientsData::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  fields.Read("lerpDuration", lerpDuration);
  // Clearing first makes a repeated load replace the list instead of extending it.
  m_gradients.clear();
  for (const engine::FieldReader& entry : fields.Elements("m_gradients", "must be an array of gradients")) {
    GradientData gradient;
    entry.Read("startColor", gradient.startColor);
    entry.Read("endColor", gradient.endColor);
    entry.Read("angle", gradient.angle);
    m_gradients.push_back(gradient);
  }
}

void GradientsData::AddRandom() { m_gradients.push_back({RandomColor(), RandomColor(), 0}); }
