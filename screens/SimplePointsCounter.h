#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}

// The running total of every bubble ever popped, on the heads-up display: a pulse at every hundred,
// a bigger one at every thousand. It reads the total once a frame while it is enabled. A bubble
// beside the number, faded with it, tells the player what is counted: a bare digit under the rank
// bar read as a stray one.
class SimplePointsCounter : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> icon;
  float heightNormal = 0;
  float heightBonus = 0;
  float heightSecondBonus = 24;
  int delayTextMoveMs = 1000;
  int lastScore = 0;

  void Init(bool bonus);
  void Show(bool instant);
  void Hide(bool instant);
  void UpdateScore();
  void SetPosition(float pos);
  void MoveToNormalPosition();
  void MoveToNormalPositionInstant();
  void PulseAnimation();
  void EffectOneThousand();
  int PulsesPlayed() const { return m_pulses; }
  int ThousandsPlayed() const { return m_thousands; }

  static const engine::FieldTable<SimplePointsCounter>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Update() override { UpdateScore(); }
  void OnEnable() override;
  void OnDisable() override { m_onEndBonusAnimation.Reset(); }
  void OnDestroy() override { m_lifetime.Cancel(); }

 private:
  static engine::Task<> MoveLater(engine::Ref<SimplePointsCounter> self, engine::CancellationToken token);
  void Pulse(float peak, float step);
  void Tint(float alpha, bool instant);

  int m_pulses = 0;
  int m_thousands = 0;
  engine::CancellationTokenSource m_lifetime;
  engine::Subscription<> m_onEndBonusAnimation;
};
