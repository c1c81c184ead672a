#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/core/FieldTable.h"

class GradientsData;

namespace Effects {

// Tints the vertices of its UI image with a two-colour linear gradient (m_color2 at the near end,
// m_color1 at the far end, along m_angle), and cycles through a gradient set, blending from each
// gradient to the next in lerpTime seconds, for as long as it is enabled.
class UIGradient : public engine::ui::BaseMeshEffect {
 public:
  engine::Color m_color1 = engine::Color::White();
  engine::Color m_color2 = engine::Color::White();
  float m_angle = 0;
  bool m_ignoreRatio = true;
  float lerpTime = 5;

  void SetColors(const GradientsData& gradientsData);
  void SetColors(const engine::Color& color1, const engine::Color& color2, float angle);
  // Neutral again; the cycle goes on until the object is deactivated.
  void End();
  void ModifyMesh(engine::ui::UiMesh& mesh) override;

  // The authored fields, declared once.

  static const engine::FieldTable<UIGradient>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Start() override;

 private:
  static engine::Routine Cycle(engine::Ref<UIGradient> self, engine::Ref<GradientsData> set);
};

}  // namespace Effects
