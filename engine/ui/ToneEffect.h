#pragma once
#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine::ui {

// Tones the graphic on its object through its vertex colours: the effect factor turns them toward
// their own grey (0 none, 1 fully grey), then the colour factor blends them toward the effect
// colour (alpha kept). Used for locked cards and badges.
class ToneEffect : public BaseMeshEffect {
 public:
  float EffectFactor() const { return effectFactor_; }
  void SetEffectFactor(float v);
  float ColorFactor() const { return colorFactor_; }
  void SetColorFactor(float v);
  const Color& EffectColor() const { return effectColor_; }
  void SetEffectColor(const Color& c);

  static Color Tone(const Color& c, float effectFactor, float colorFactor, const Color& effectColor);
  void ModifyMesh(UiMesh& mesh) override;
  // The authored fields, declared once; all three can be animated (a card fading to grey).
  static const FieldTable<ToneEffect>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  float effectFactor_ = 1;
  float colorFactor_ = 0;
  Color effectColor_ = Color::White();
};

}  // namespace engine::ui
