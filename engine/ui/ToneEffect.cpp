/*
 * Recolours a mesh by passing every vertex colour through Tone, using two factors and one effect
 * colour held by the component. The setters keep the factors in 0..1 and mark the effect dirty;
 * ReadFields applies the same limits after loading.
 */
#include "engine/ui/ToneEffect.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"

namespace engine::ui {

void ToneEffect::SetEffectFactor(float v) {
  effectFactor_ = std::clamp(v, 0.0f, 1.0f);
  MarkDirty();
}
void ToneEffect::SetColorFactor(float v) {
  colorFactor_ = std::clamp(v, 0.0f, 1.0f);
  MarkDirty();
}
void ToneEffect::SetEffectColor(const Color& c) {
  effectColor_ = c;
  MarkDirty();
}

// The order matters: grey first, then the effect colour over the result. Pure red at effect factor
// 1 becomes 0.299 in each channel; a colour factor of 0.5 toward white then gives 0.6495.
Color ToneEffect::Tone(const Color& c, float effectFactor, float colorFactor, const Color& effectColor) {
  // The weights add up to 1, so white stays at 1 and black at 0.
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;  // perceived brightness
  Color toned = Color::Lerp(c, {grey, grey, grey, c.a}, effectFactor);
  toned = Color::Lerp(toned, {effectColor.r, effectColor.g, effectColor.b, c.a}, colorFactor);
  toned.a = c.a;
  return toned;
}

// Works on the colours already in the mesh, so a second pass over the same vertices can tone them
// further.
void ToneEffect::ModifyMesh(UiMesh& mesh) {
  mesh.ForEachVertex([&](MeshVertex& v) { v.color = Tone(v.color, effectFactor_, colorFactor_, effectColor_); });
}

const FieldTable<ToneEffect>& ToneEffect::Fields() {
  using T = ToneEffect;
  static const auto table = FieldTable<T>()
                                .Add("effectFactor", &T::effectFactor_, &T::SetEffectFactor)
                                .Add("colorFactor", &T::colorFactor_, &T::SetColorFactor)
                                .Add("effectColor", &T::effectColor_, &T::SetEffectColor);
  return table;
}

void ToneEffect::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // Authored values may lie outside 0..1; clamping here holds the range however the table stored
  // them.
  effectFactor_ = std::clamp(effectFactor_, 0.0f, 1.0f);
  colorFactor_ = std::clamp(colorFactor_, 0.0f, 1.0f);
}

}  // namespace engine::ui
