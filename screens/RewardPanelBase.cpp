/*
 * Carries the common life of the reward screens: showing, taking one answer, playing an exit and
 * handing over to the game panel. A subclass claims its answer with Answer, then calls PlayThen or
 * PlayHideThen, whose callback starts what comes next. Both mark the panel as closing, so the
 * manager's later Hide completes without playing a second exit. The rest are small helpers that do
 * nothing when the widget or game data they need is missing.
 */
#include "screens/RewardPanelBase.h"

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "content/TesseraGameConfig.h"
#include "content/UiDataConfig.h"
#include "effects/CoinManager.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameManager.h"
#include "ui_framework/AnimType.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

using Vantorel::Core::Ui::AnimType;
using Vantorel::Core::Ui::UiPanelBase;

void RewardPanelBase::Inject(engine::di::Resolver& resolver) {
  uiManager = resolver.TryResolve<GameUiManager>();
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
}

const engine::FieldTable<RewardPanelBase>& RewardPanelBase::Fields() {
  using T = RewardPanelBase;
  static const auto table = engine::FieldTable<T>().Add("animation", &T::animation);
  return table;
}

void RewardPanelBase::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  UiPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

bool RewardPanelBase::IsInAnimation() { return animation && animation->IsPlaying(); }

// The level behind takes no touches while a reward screen is shown over it.
void RewardPanelBase::Show() {
  if (LocksTouch()) GameManager::OnSuccessTouch.Raise(true);
  // The base show comes first so that the content is active before its clip starts. OnShown comes
  // last, so a subclass may already begin closing from there.
  UiPanelBase::Show();
  if (animation) animation->PlayByType(AnimType::Show);
  OnShown();
}

void RewardPanelBase::Hide(std::function<void(UiPanelBase*)> onCompleted) {
  if (LocksTouch()) GameManager::OnSuccessTouch.Raise(false);
  // The exit can end after the panel has been destroyed; then onCompleted is not called at all,
  // since there is no panel to pass to it.
  auto done = [self = engine::Ref<RewardPanelBase>(this), onCompleted = std::move(onCompleted)] {
    RewardPanelBase* panel = self.Get();
    if (!panel) return;
    if (engine::GameObject* dummy = panel->m_dummy.Get()) dummy->SetActive(false);
    if (onCompleted) onCompleted(panel);
  };
  // A panel that is already closing, or has no animation, completes within this call. Playing the
  // hide clip again would repeat an exit the player has already seen.
  if (m_closing || !animation) return done();
  m_closing = true;
  animation->PlayByType(AnimType::Hide, [done](int index) {
    // The callback gets a state number, and -1 marks the end of the clip; other values are
    // ignored.
    if (index == -1) done();
  });
}

bool RewardPanelBase::Answer() {
  // The flag is never cleared, so a claim lasts as long as the panel object. Test other conditions
  // before calling this, or a refused tap uses up the answer.
  if (m_answered) return false;
  m_answered = true;
  return true;
}

void RewardPanelBase::PlayThen(int index, std::function<void()> then) {
  // Set before the clip starts, so that a Hide arriving during or after it does not play the exit
  // on top.
  m_closing = true;
  // Without an animation the callback runs before PlayThen returns, so callers should finish their
  // own changes first.
  if (!animation) return then();
  animation->PlayByIndex(index, [self = engine::Ref<RewardPanelBase>(this), then = std::move(then)](int state) {
    if (state == -1 && self) then();
  });
}

void RewardPanelBase::PlayHideThen(std::function<void()> then) {
  m_closing = true;
  if (!animation) return then();
  animation->PlayByType(AnimType::Hide, [self = engine::Ref<RewardPanelBase>(this), then = std::move(then)](int state) {
    if (state == -1 && self) then();
  });
}

void RewardPanelBase::ShowGamePanel() {
  if (uiManager) uiManager->ShowUiPanel(GameScenes::GamePanel, true);
}

void RewardPanelBase::RefreshMoney(engine::ui::Text* money) const {
  PlayerData* player = Player();
  if (money && player) money->SetText(std::to_string(player->Crystals()));
}

void RewardPanelBase::StartMoneyRefresh(engine::Ref<engine::ui::Text> money) {
  engine::StartRoutine(*this, MoneyRefresh(std::move(money)));
}

// Loops without an end of its own: the counter is set at once and then every half second. The
// label is held as a Ref, and RefreshMoney skips it when it is null.
engine::Routine RewardPanelBase::MoneyRefresh(engine::Ref<engine::ui::Text> money) {
  while (true) {
    RefreshMoney(money.Get());
    co_await engine::WaitSeconds(0.5);
  }
}

bool RewardPanelBase::IsNoThanksShown() const {
  const engine::ui::Text* text = m_noThanksText.Get();
  // The raycast flag doubles as the sign that the reveal has got far enough, so an invisible label
  // does not count as shown.
  return text && text->RaycastTarget() && text->GetGameObject().ActiveInHierarchy();
}

void RewardPanelBase::StartNoThanksReveal(engine::ui::Text* text, bool touchableAtFadeStart) {
  if (!text) return;
  m_noThanksText = text;
  // The label is made transparent and untouchable before the routine starts, so it cannot be
  // tapped during the delay.
  text->SetColor(engine::Color(1, 1, 1, 0));
  text->SetRaycastTarget(false);
  m_noThanksRoutine = engine::StartRoutine(*this, NoThanksReveal(text, touchableAtFadeStart));
}

// The routine does not wait for the fade it starts, so stopping it matters only while the delay is
// still running.
void RewardPanelBase::StopNoThanksReveal() { m_noThanksRoutine.Stop(); }

engine::Routine RewardPanelBase::NoThanksReveal(engine::Ref<engine::ui::Text> text, bool touchableAtFadeStart) {
  const UiDataConfig* config = Config();
  const int delayMs = config ? config->NoThanksButtonShowDelay() : 1000;
  // The configured delay is in milliseconds and the wait in seconds: 1500 becomes 1.5. Dividing by
  // 1000.0 keeps the fraction, which an integer division would lose.
  co_await engine::WaitSeconds(delayMs / 1000.0);
  engine::ui::Text* label = text.Get();
  if (!label) co_return;
  if (touchableAtFadeStart) label->SetRaycastTarget(true);
  // The text ends as half-transparent white after a quarter of a second, not fully opaque.
  engine::Tweens::To<engine::Color>(
      *label, [](engine::ui::Text& t) { return t.GetColor(); },
      [](engine::ui::Text& t, const engine::Color& c) { t.SetColor(c); }, engine::Color(1, 1, 1, 0.5f), 0.25f)
      .OnComplete([text] {
        if (engine::ui::Text* t = text.Get()) t->SetRaycastTarget(true);
      });
}

void RewardPanelBase::SetIcon(engine::ui::Image* image, const std::string& assetPath) {
  // An empty path leaves the image with the sprite it already has.
  if (!image || assetPath.empty()) return;
  image->SetSprite(engine::Sprite::Create(engine::Texture::Load(engine::Engine::Current().Assets().Root() / assetPath)));
}

PlayerData* RewardPanelBase::Player() { return Game::DataManager::CurrentPlayerData(); }

LevelRewardData* RewardPanelBase::Schedule() {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}

UiDataConfig* RewardPanelBase::Config() {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->UiDataConfig() : nullptr;
}

void RewardPanelBase::AdvanceProgress() {
  // The three records advance independently, so a missing one does not hold back the others.
  if (LevelRewardData* schedule = Schedule()) schedule->AddIndexLevelReward();
  if (PlayerData* player = Player()) player->NextLevel();
  if (!GameSettings::Current().IsEnableHallFame()) return;
  const Game::DataManager* data = Game::DataManager::Instance();
  if (LevelHallFameData* hallFame = data ? data->LevelHallFameData() : nullptr) hallFame->NextLevel();
}

void RewardPanelBase::PointCrystalsAt(engine::ui::Image* moneyImage) {
  if (!moneyImage) return;
  if (Effects::CoinManager* coins = Effects::CoinManager::Instance()) coins->SetCoinPanel(&moneyImage->GetGameObject());
}

void RewardPanelBase::PlayPictureClip(engine::ui::Image* image, int index) {
  if (!image) return;
  if (auto* clips = image->GetGameObject().GetComponent<Vantorel::Core::Ui::UiTweenerComponent>()) clips->PlayByIndex(index);
}

// Needs a non-null uiManager; TakeData checks that before it calls this.
std::any& RewardPanelBase::DataSlot() { return uiManager->Data(); }
