/*
 * Runs the rating prompt: stars set the rating, the first real choice reveals the rate button, and
 * the cross becomes touchable later. Init wires the stars, applies the configured preselection and
 * starts the delayed reveal of the cross. Rate and Close are reached by name through the
 * registered operations, and both end in the same hide.
 */
#include "screens/RateUsPanel.h"

#include "content/DataManager.h"
#include "content/UiDataConfig.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/ui/UiTweens.h"
#include "feedback/AudioManager.h"
#include "publisher/TesseraSdk.h"
#include "screens/StoreLink.h"

namespace {

// Falls back to a default-built config when there is no data manager or it holds none, so callers
// get a valid reference either way.
const UiDataConfig& Config() {
  static const UiDataConfig defaults;
  const Game::DataManager* data = Game::DataManager::Instance();
  const UiDataConfig* config = data ? data->UiDataConfig() : nullptr;
  return config ? *config : defaults;
}

}  // namespace

const engine::FieldTable<RateUsPanel>& RateUsPanel::Fields() {
  using T = RateUsPanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("stars", &T::stars)
                                .Add("activeStar", &T::activeStar)
                                .Add("nonActiveStar", &T::nonActiveStar)
                                .Add("crossImage", &T::crossImage)
                                .Add("crossColorAnimationDuration", &T::crossColorAnimationDuration);
  return table;
}

void RateUsPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RateUsPanel::Init() {
  OverlayPanel::Init();
  m_crossReady = false;
  if (engine::ui::Image* cross = crossImage.Get()) cross->SetRaycastTarget(false);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::ui::Button* star = stars[i].Get()) {
      engine::Ref<RateUsPanel> self(this);
      // Each handler keeps its own copy of the star's position and a Ref to the panel, which it
      // checks because the button may outlive the panel.
      star->OnClick().Subscribe([self, i] {
        if (self) self->SetStars(static_cast<int>(i));
      });
    }
  const UiDataConfig& config = Config();
  // A configured index of -1 preselects nothing and keeps the rate button hidden; an index from 0
  // up reveals it right away.
  SetStars(config.RateStarsIndex());
  RevealCross(config.DelayToShowCrossOnRateUs(), m_cancel.Token()).Forget();
}

// The delay is in milliseconds, while the colour tween takes its duration in seconds. OnDestroy
// cancels the token, which ties the wait to the panel's life.
engine::Task<> RateUsPanel::RevealCross(int delayMs, engine::CancellationToken token) {
  co_await engine::Delay(delayMs, token);
  engine::ui::Image* cross = crossImage.Get();
  if (!cross) co_return;
  engine::Ref<RateUsPanel> self(this);
  engine::ui::UiTweens::ColorTo(*cross, engine::Color::White(), crossColorAnimationDuration).OnComplete([self] {
    // The tween can end after the panel is gone, so the Ref is checked before any field is
    // touched.
    if (!self) return;
    self->m_crossReady = true;
    if (engine::ui::Image* image = self->crossImage.Get()) image->SetRaycastTarget(true);
  });
}

void RateUsPanel::SetStars(int index) {
  if (IsClosing()) return;
  // The index counts from 0 and the rating from 1: index 3 gives a rating of 4 and lights stars 0
  // to 3, while -1 gives 0 and lights none.
  userRate = index + 1;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::ui::Button* star = stars[i].Get();
    auto* image = star ? star->GetGameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (image) image->SetSprite(static_cast<int>(i) <= index ? activeStar : nonActiveStar);
  }
  // The flag makes the reveal play once; later taps only change the rating.
  if (index != -1 && !isRateButtonAvailable) {
    isRateButtonAvailable = true;
    PlayIndex(kRateButtonReveal);
  }
}

void RateUsPanel::Rate() {
  if (IsClosing() || !isRateButtonAvailable) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  // Tapping the star at index 3 gives 4 and passes this test; index 2 gives 3, which only closes
  // the panel.
  if (userRate > 3) {
    TesseraSdk::OpenRatingPrompt();
    StoreLink::Open();
  }
  Close();
}

void RateUsPanel::Close() {
  CloseWithHide(nullptr);  // the hide that follows unlocks the level
}

void RateUsPanel::RegisterOperations() {
  using engine::Operations;
  Operations::Register<RateUsPanel>("Rate", [](RateUsPanel& p) { p.Rate(); });
  Operations::Register<RateUsPanel>("Close", [](RateUsPanel& p) { p.Close(); });
}
