/*
 * Shows the sum of two stored pop counts and pulses the label at round numbers. UpdateScore does
 * the counting and lets only a changed total reach the label and the effects. Two rectangles are
 * moved separately: Init places the counter itself at the normal or bonus height, while the end of
 * the bonus animation moves only the text, after a delay. Show and Hide change the alpha of text
 * and icon and leave the object active.
 */
#include "screens/SimplePointsCounter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "screens/BonusLevelProgress.h"

const engine::FieldTable<SimplePointsCounter>& SimplePointsCounter::Fields() {
  static const auto table = engine::FieldTable<SimplePointsCounter>()
                                .Add("text", &SimplePointsCounter::text)
                                .Add("icon", &SimplePointsCounter::icon)
                                .Add("heightNormal", &SimplePointsCounter::heightNormal)
                                .Add("heightBonus", &SimplePointsCounter::heightBonus)
                                .Add("heightSecondBonus", &SimplePointsCounter::heightSecondBonus)
                                .Add("delayTextMoveMs", &SimplePointsCounter::delayTextMoveMs);
  return table;
}

void SimplePointsCounter::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Once the bonus bar has played its win, the counter's text takes the bar's place.
void SimplePointsCounter::OnEnable() {
  m_onEndBonusAnimation = {BonusLevelProgress::OnEndBonusAnimation, [this] { MoveToNormalPosition(); }};
}

void SimplePointsCounter::Init(bool bonus) {
  // Only ever switches the object off; with the hall of fame enabled, its active state is left as
  // it was. The score and position are set in both cases.
  if (!GameSettings::Current().IsEnableHallFame()) GetGameObject().SetActive(false);
  UpdateScore();
  SetPosition(bonus ? heightBonus : heightNormal);
}

void SimplePointsCounter::UpdateScore() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  if (!player) return;
  // the two stored counts may each be near the top of int: the sum stops there
  const long long sum = static_cast<long long>(player->GetCountPop(TypeCountPop::Simple)) + player->GetCountPop(TypeCountPop::PopIt);
  const int total = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  // An unchanged total stops here, so repeated calls at 300 do not pulse again and again.
  if (total == lastScore) return;
  lastScore = total;
  if (engine::ui::Text* label = text.Get()) label->SetText(std::to_string(total));
  // Thousands are tested first because they are multiples of 100 too: 2000 gets the large effect,
  // 300 the small one. Only an exact hit counts, so a jump from 299 to 301 passes without a pulse.
  if (total % 1000 == 0)
    EffectOneThousand();
  else if (total % 100 == 0)
    PulseAnimation();
}

void SimplePointsCounter::SetPosition(float pos) {
  if (auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, pos});
}

// Up to the peak and back, twice.
void SimplePointsCounter::Pulse(float peak, float step) {
  engine::ui::Text* label = text.Get();
  if (!label) return;
  engine::Transform& target = label->GetTransform();
  // A pulse still running is stopped first, or two sequences would drive the same scale. The new
  // one ends at 1, so the label returns to normal size even if it was caught halfway.
  engine::Tweens::Kill(target);
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Scale(target, peak, step))
      .Append(engine::Tweens::Scale(target, 1.0f, step))
      .Append(engine::Tweens::Scale(target, peak, step))
      .Append(engine::Tweens::Scale(target, 1.0f, step));
}

void SimplePointsCounter::PulseAnimation() {
  ++m_pulses;
  // Four steps of 0.2 seconds make 0.8 seconds; the effect for a thousand takes 1.6.
  Pulse(1.45f, 0.2f);
}

void SimplePointsCounter::EffectOneThousand() {
  ++m_thousands;
  Pulse(1.5f, 0.4f);
}

// Writes white with the given alpha, so any other colour on the text or icon is replaced. The
// casts give both pointers one type for the list, and a missing graphic is skipped.
void SimplePointsCounter::Tint(float alpha, bool instant) {
  for (engine::ui::Graphic* graphic : {static_cast<engine::ui::Graphic*>(text.Get()), static_cast<engine::ui::Graphic*>(icon.Get())}) {
    if (!graphic) continue;
    if (instant)
      graphic->SetColor(engine::Color(1, 1, 1, alpha));
    else
      engine::ui::UiTweens::ColorTo(*graphic, engine::Color(1, 1, 1, alpha), 0.25f);
  }
}

void SimplePointsCounter::Show(bool instant) { Tint(1, instant); }
void SimplePointsCounter::Hide(bool instant) { Tint(0, instant); }

// Not awaited: the move runs on by itself, with a Ref and a token in place of this because the
// counter may go away during the delay.
void SimplePointsCounter::MoveToNormalPosition() { MoveLater(engine::Ref<SimplePointsCounter>(this), m_lifetime.Token()).Forget(); }

engine::Task<> SimplePointsCounter::MoveLater(engine::Ref<SimplePointsCounter> self, engine::CancellationToken token) {
  co_await engine::Delay(self ? self->delayTextMoveMs : 0, token);
  // Looked up after the delay, not before, since the counter or its text may have been destroyed
  // meanwhile. A null self ends in the warning below as well.
  engine::ui::Text* label = self ? self->text.Get() : nullptr;
  auto* rect = label ? label->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) {
    engine::Log::Warning("Text was destroyed");
    co_return;
  }
  engine::ui::UiTweens::AnchorPosY(*rect, self->heightSecondBonus, 0.2f);
}

// Reaches the same height as MoveLater at once, with no delay or tween, and keeps x as it is.
void SimplePointsCounter::MoveToNormalPositionInstant() {
  engine::ui::Text* label = text.Get();
  if (auto* rect = label ? label->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr)
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, heightSecondBonus});
}
