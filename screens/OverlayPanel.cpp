/*
 * Sequences the show and hide animations of a dialog with its close. Init starts the show;
 * CloseWithAnimation records a request and either calls StartHide or leaves that to the end of the
 * show; StartHide plays the way out, runs the stored callback and asks the panel manager to hide
 * the panel. The flags m_showing, m_hiding and m_closeRequested carry this state, and Init must
 * run before each new visit because it alone clears the close request.
 */
#include "screens/OverlayPanel.h"

#include <memory>

#include "feedback/AudioManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "publisher/TesseraAdsManager.h"
#include "screens/BonusPanelData.h"
#include "ui_framework/GameUiManager.h"

using Vantorel::Core::Ui::AnimType;

const engine::FieldTable<OverlayPanel>& OverlayPanel::Fields() {
  static const auto table = engine::FieldTable<OverlayPanel>()
                                .Inherit(UiPanelBase::Fields())
                                .Add("animationComponent", &OverlayPanel::m_animationComponent)
                                .Add("m_locksTouch", &OverlayPanel::m_locksTouch);
  return table;
}

void OverlayPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void OverlayPanel::Inject(engine::di::Resolver& resolver) {
  m_uiManager = resolver.TryResolve<GameUiManager>();
  // Resolved on use rather than here, so each user takes it through Get and tests it for null.
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
}

void OverlayPanel::Init() {
  UiPanelBase::Init();
  m_closeRequested = false;
  m_closeIndex = -1;
  m_afterHide = nullptr;
  auto* animation = m_animationComponent.Get();
  if (!animation) return;
  m_showing = true;
  // The callback may run after the panel is destroyed, so it holds a Ref it can test instead of a
  // bare this.
  engine::Ref<OverlayPanel> self(this);
  // Counts the animations still running: two started together take it to 1, 2, 1, 0, and the show
  // has ended at 0.
  auto running = std::make_shared<int>(0);
  animation->PlayByType(AnimType::Show, [self, running](int change) {
    *running += change;
    if (*running != 0 || !self) return;
    self->m_showing = false;
    // A close asked for during the show was only recorded; this is where it begins.
    if (self->m_closeRequested && !self->m_hiding) self->StartHide();
  });
  // an animation that starts nothing reports +1 and -1 before returning; one that never reports
  // an end leaves the panel showing, as the panel manager would see it too
}

// The touch lock is the game manager's class-wide event; raising it needs no game manager object.
void OverlayPanel::Show() {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(true);
  UiPanelBase::Show();
}

void OverlayPanel::Hide(std::function<void(UiPanelBase*)> onCompleted) {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(false);
  UiPanelBase::Hide(std::move(onCompleted));
}

void OverlayPanel::CloseWithHide(std::function<void()> afterHide) { CloseWithAnimation(-1, std::move(afterHide)); }

void OverlayPanel::CloseWithAnimation(int index, std::function<void()> afterHide) {
  // The first request wins: the index and callback of a later one are dropped, until Init clears
  // the flag.
  if (m_closeRequested) return;
  m_closeRequested = true;
  m_closeIndex = index;
  m_afterHide = std::move(afterHide);
  if (!m_showing) StartHide();
}

void OverlayPanel::StartHide() {
  // Set before anything plays, since the animation may report its end before the play call
  // returns.
  m_hiding = true;
  engine::Ref<OverlayPanel> self(this);
  auto finish = [self] {
    if (!self) return;
    self->m_hiding = false;
    // Moved out and cleared before the call, so the callback runs once and may itself store a new
    // one or destroy the panel. That is also why self is tested again afterwards.
    std::function<void()> after = std::move(self->m_afterHide);
    self->m_afterHide = nullptr;
    if (after) after();
    if (self && self->m_uiManager) self->m_uiManager->HidePanel(self->Scene());
  };
  auto* animation = m_animationComponent.Get();
  if (!animation) return finish();
  auto running = std::make_shared<int>(0);
  // Animations that run one after another can take the count to 1, 0, 1, 0; this flag lets only
  // the first zero finish the close.
  auto done = std::make_shared<bool>(false);
  auto ended = [finish, running, done](int change) {
    *running += change;
    if (*running != 0 || *done) return;
    *done = true;
    finish();
  };
  if (m_closeIndex >= 0)
    animation->PlayByIndex(m_closeIndex, ended);
  else
    animation->PlayByType(AnimType::Hide, ended);
}

void OverlayPanel::PlayIndex(int index) {
  if (auto* animation = m_animationComponent.Get()) animation->PlayByIndex(index);
}

void OverlayPanel::ReplayBonusAndClose(LevelBonusItemInfo& bonus, bool& spawned) {
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialPlayAchievementSimple();
  // The data carries the address of the bonus item, so the caller's item has to outlive its use by
  // the game panel.
  if (m_uiManager) m_uiManager->SetData(BonusPanelData{true, false, true, &bonus, nullptr});
  if (LevelManager* manager = m_levelManager.Get()) manager->GenerateNextBonusLevel(bonus, false, false);
  TesseraAdsManager::LaunchInterstitialShowMenu();
  spawned = true;
  // From here IsClosing is true, so another replay or a CloseAfterReplay does nothing until the
  // next Init.
  CloseWithAnimation(kReplayAnimation, nullptr);
}

bool OverlayPanel::CloseAfterReplay(bool& spawned) {
  if (IsClosing()) return false;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  // The bonus level made by the replay still stands in the scene, so the current level is
  // generated in its place. Resetting the flag keeps a later close from doing so again.
  if (spawned) {
    spawned = false;
    if (LevelManager* manager = m_levelManager.Get()) manager->GenerateCurrentLevel();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  CloseWithHide(nullptr);
  return true;
}
