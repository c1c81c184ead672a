/*
 * Carries the player from a reward or bonus offer back to the game panel. Each outcome follows the
 * same path: update the reward schedule or the data slot, have the level manager generate a level,
 * then show the game panel. The order matters, as the schedule and the slot have to be settled
 * before the level and panel that follow. RegisterOperations makes the methods callable by name,
 * and the panel manager and level manager both come from Inject.
 */
#include "screens/PlaceholderPanel.h"

#include "content/DataManager.h"
#include "content/LevelRewardData.h"
#include "engine/core/Log.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "screens/GamePanel.h"
#include "engine/core/Operations.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

const engine::FieldTable<PlaceholderPanel>& PlaceholderPanel::Fields() {
  static const auto table = engine::FieldTable<PlaceholderPanel>()
                                .Inherit(UiPanelBase::Fields())
                                .Add("m_locksTouch", &PlaceholderPanel::m_locksTouch);
  return table;
}

void PlaceholderPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// The touch lock is the game manager's class-wide event; raising it needs no game manager object.
void PlaceholderPanel::Show() {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(true);
  UiPanelBase::Show();
}

void PlaceholderPanel::Hide(std::function<void(UiPanelBase*)> onCompleted) {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(false);
  UiPanelBase::Hide(std::move(onCompleted));
}

void PlaceholderPanel::Inject(engine::di::Resolver& resolver) {
  m_uiManager = resolver.TryResolve<GameUiManager>();
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
}

void PlaceholderPanel::Init() {
  UiPanelBase::Init();
  // Looked up once here; without a dummy object or a tweener on it, IsInAnimation answers false.
  if (engine::GameObject* dummy = m_dummy.Get()) m_animation = dummy->GetComponent<Vantorel::Core::Ui::UiTweenerComponent>();
}

bool PlaceholderPanel::IsInAnimation() { return m_animation && m_animation->IsPlaying(); }

// Differs from OpenPanel only in the flag handed to ShowUiPanel.
void PlaceholderPanel::ShowPanel(const std::string& name) {
  if (m_uiManager) m_uiManager->ShowUiPanel(name, true);
}

void PlaceholderPanel::OpenPanel(const std::string& name) {
  if (m_uiManager) m_uiManager->ShowUiPanel(name, false);
}

void PlaceholderPanel::ClosePanel() {
  if (m_uiManager) m_uiManager->HidePanel(Scene());
}

namespace {
// Null when there is no data manager, so callers test the result and skip the schedule step.
LevelRewardData* Schedule() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}
// Passes the pointer through and logs when it is null, so the callers skip generation but still go
// on to the game panel.
LevelManager* Manager(LevelManager* manager) {
  if (!manager) engine::Log::Error("PlaceholderPanel: no level manager in the game scene");
  return manager;
}
}  // namespace

void PlaceholderPanel::FinishReward() {
  // The index moves on before the level is generated, so the schedule already stands at the entry
  // after the finished reward.
  if (LevelRewardData* schedule = Schedule()) schedule->AddIndexLevelReward();
  // the level manager moves the player's level (and the hall of fame) on as it generates
  if (LevelManager* manager = Manager(m_levelManager.Get())) manager->GenerateNextLevel();
  ShowPanel(GameScenes::GamePanel);
}

void PlaceholderPanel::StartBonus() {
  LevelRewardData* schedule = Schedule();
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  // Both the level manager and the item may be null here; the outcome is read from isOpened alone.
  const BonusPanelData data = GamePanel::PrepareBonusLevel(m_levelManager.Get(), item);
  // Stored before the panel is shown, so the game panel can find the data when it comes up.
  if (m_uiManager && data.isOpened) m_uiManager->SetData(data);
  // A bonus that could not be opened is treated as declined, so the player still gets a next level
  // instead of staying on this panel. The schedule index moves in SkipBonus, not on the path that
  // opens the bonus.
  if (!data.isOpened) SkipBonus();
  else ShowPanel(GameScenes::GamePanel);
}

// A declined offer moves the schedule past it, so the entries after it still come.
void PlaceholderPanel::SkipBonus() {
  if (LevelRewardData* schedule = Schedule()) schedule->AddIndexLevelReward();
  if (LevelManager* manager = Manager(m_levelManager.Get())) manager->GenerateNextLevel();
  ShowPanel(GameScenes::GamePanel);
}

void PlaceholderPanel::FinishBonus() {
  // Empties the slot first, so the game panel shown below does not find the finished bonus in it.
  if (m_uiManager) m_uiManager->SetData({});
  GamePanel::RaiseEndBonusLevel();
  // Generates the current level rather than the next, because a bonus is played in between and
  // does not count as progress. The schedule index is not moved here either.
  if (LevelManager* manager = Manager(m_levelManager.Get())) manager->GenerateCurrentLevel();
  ShowPanel(GameScenes::GamePanel);
}

void PlaceholderPanel::RegisterOperations() {
  engine::Operations::Register<PlaceholderPanel>("FinishReward", [](PlaceholderPanel& p) { p.FinishReward(); });
  engine::Operations::Register<PlaceholderPanel>("StartBonus", [](PlaceholderPanel& p) { p.StartBonus(); });
  engine::Operations::Register<PlaceholderPanel>("SkipBonus", [](PlaceholderPanel& p) { p.SkipBonus(); });
  engine::Operations::Register<PlaceholderPanel>("FinishBonus", [](PlaceholderPanel& p) { p.FinishBonus(); });
  // ShowPanel and OpenPanel take the panel's name as the argument of the operation, so one
  // registration serves every target panel.
  engine::Operations::RegisterWithArgument<PlaceholderPanel>(
      "ShowPanel", [](PlaceholderPanel& p, const std::string& name) { p.ShowPanel(name); });
  engine::Operations::RegisterWithArgument<PlaceholderPanel>(
      "OpenPanel", [](PlaceholderPanel& p, const std::string& name) { p.OpenPanel(name); });
  engine::Operations::Register<PlaceholderPanel>("ClosePanel", [](PlaceholderPanel& p) { p.ClosePanel(); });
}
