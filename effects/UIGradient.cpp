/*
 * Tints the vertices of a UI mesh with a gradient between two colours, and can blend through a set
 * of gradients over time. SetColors stores the colours and angle and marks the graphic dirty;
 * ModifyMesh then reads them when the mesh is built. Cycle is a routine that calls SetColors frame
 * by frame. White for both colours is the neutral state, which Cycle also takes as the sign that
 * no gradient is showing yet.
 */
#include "effects/UIGradient.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "content/GradientsData.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Effects {
namespace {
// Exact comparison is enough, as it looks for values that were assigned whole, such as white.
bool Same(const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const GradientsData::GradientData& a, const GradientsData::GradientData& b) {
  return Same(a.startColor, b.startColor) && Same(a.endColor, b.endColor) && a.angle == b.angle;
}
}  // namespace

const engine::FieldTable<UIGradient>& UIGradient::Fields() {
  using T = UIGradient;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_color1", &T::m_color1)
                                .Add("m_color2", &T::m_color2)
                                .Add("m_angle", &T::m_angle)
                                .Add("m_ignoreRatio", &T::m_ignoreRatio)
                                .Add("lerpTime", &T::lerpTime);
  return table;
}

void UIGradient::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void UIGradient::Start() {
  // Multiplying by white changes nothing, so the graphic keeps its own colours until a gradient is
  // set.
  m_color1 = m_color2 = engine::Color::White();
  m_angle = 0;
  MarkDirty();
}

void UIGradient::SetColors(const engine::Color& color1, const engine::Color& color2, float angle) {
  m_color1 = color1;
  m_color2 = color2;
  m_angle = angle;
  MarkDirty();
}

void UIGradient::End() { SetColors(engine::Color::White(), engine::Color::White(), 0); }

void UIGradient::SetColors(const GradientsData& gradientsData) {
  lerpTime = gradientsData.LerpDuration();
  // The cast is there only to form the Ref; Cycle does not modify the set.
  engine::StartRoutine(*this, Cycle(engine::Ref<UIGradient>(this),
                                    engine::Ref<GradientsData>(const_cast<GradientsData*>(&gradientsData))));
}

engine::Routine UIGradient::Cycle(engine::Ref<UIGradient> self, engine::Ref<GradientsData> set) {
  // an empty set would come round again at once, for ever, without a wait
  while (self && set && !set->Gradients().empty()) {
    const std::vector<GradientsData::GradientData>& gradients = set->Gradients();
    for (size_t i = 0; i < gradients.size() && self && set; ++i) {
      // A copy, because the blend below goes on over many frames.
      const GradientsData::GradientData g = gradients[i];
      const bool firstOfList = Same(gradients.front(), g);
      // From the neutral state the first gradient appears at once, instead of fading in from
      // white.
      if (firstOfList && Same(self->m_color1, engine::Color::White()) && Same(self->m_color2, engine::Color::White())) {
        self->SetColors(g.startColor, g.endColor, g.angle);
        continue;
      }
      // The start values are fixed before the loop, since SetColors overwrites the members on each
      // step.
      const engine::Color from1 = self->m_color1, from2 = self->m_color2;
      const float fromAngle = self->m_angle;
      // With a lerpTime of 2, an elapsed 0.5 gives f = 0.25, and an angle going from 0 to 90
      // stands at 22.5. A lerpTime of zero skips the loop, and so the division.
      for (float elapsed = 0; self && elapsed < self->lerpTime;) {
        const float f = elapsed / self->lerpTime;
        self->SetColors(engine::Color::Lerp(from1, g.startColor, f), engine::Color::Lerp(from2, g.endColor, f),
                        fromAngle + (g.angle - fromAngle) * f);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
      }
      if (!self) co_return;
      // The loop ends before f reaches 1, so the exact target is set here.
      self->SetColors(g.startColor, g.endColor, g.angle);
      co_await engine::NextFrame();
    }
  }
}

void UIGradient::ModifyMesh(engine::ui::UiMesh& mesh) {
  if (!IsActiveAndEnabled()) return;
  const engine::ui::RectTransform* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::Rect r = rect->GetRect();
  // An empty rect would cause a division by zero below.
  if (r.width <= 0 || r.height <= 0) return;
  const float a = m_angle * 0.017453292f;
  glm::vec2 d(std::cos(a), std::sin(a));
  // Corrects the direction for the rect's shape: at 45 degrees on a 200 by 100 rect, (0.71, 0.71)
  // becomes about (0.45, 0.89).
  if (!m_ignoreRatio) d = glm::normalize(glm::vec2(d.x * r.height / r.width, d.y));
  mesh.ForEachVertex([&](engine::ui::MeshVertex& v) {
    const float x = (v.position.x - r.x) / r.width - 0.5f, y = (v.position.y - r.y) / r.height - 0.5f;
    // Positions run from -0.5 to 0.5 across the rect. At angle 0 only y counts: the edge at r.y
    // gets m_color2 and the opposite edge m_color1. At 90 degrees x takes over. The clamp covers
    // corners, which at 45 degrees on a square reach about 1.21.
    const float t = std::clamp(d.y * x + d.x * y + 0.5f, 0.0f, 1.0f);
    const engine::Color blend = engine::Color::Lerp(m_color2, m_color1, t);
    // Multiplied, not replaced, so the vertex keeps its own tint and alpha.
    v.color = engine::Color{v.color.r * blend.r, v.color.g * blend.g, v.color.b * blend.b, v.color.a * blend.a};
  });
}

}  // namespace Effects
