/*
 * Runs the heads-up screen of a level and the flow from the end of one level to the start of the
 * next. Init prepares the widgets, then starts a bonus level when the panel manager's data slot
 * holds an opened BonusPanelData, or shows the ordinary level. The end of a level enters through
 * OnEndLevel, which leads to a reward screen, a clip or the next level; GenerateNextLevelAsync
 * builds that level and calls Init again, closing the circle. The data slot, the reward schedule
 * and m_inFlow are the state these steps share. The flows are coroutines that hold a Ref and a
 * lifetime token, so the panel has to be checked again after a wait before it is touched.
 */
#include "screens/GamePanel.h"

#include "screens/BonusLevelProgress.h"
#include "screens/CoinsSimplePanel.h"
#include "screens/GamePanelVersions.h"
#include "screens/LevelProgress.h"
#include "screens/SettingsSimplePanel.h"
#include "screens/SimplePointsCounter.h"
#include "screens/SimpleTitle.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "core/SaveService.h"
#include "content/TesseraGameConfig.h"
#include "content/UiDataConfig.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "feedback/AudioManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelFlowEvents.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/CrystalFlights.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

namespace {

const TesseraGameConfig& Settings() { return GameSettings::Current(); }

LevelRewardData* Schedule() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}

PlayerData* Player() { return Game::DataManager::CurrentPlayerData(); }

// Without player data the level counts as 1, so the title and the level comparisons still have a
// number to work with.
int PlayerLevel() {
  PlayerData* player = Player();
  return player ? player->Level() : 1;
}

const UiDataConfig* Config() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->UiDataConfig() : nullptr;
}

LevelHallFameData* HallFame() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelHallFameData() : nullptr;
}

std::vector<BaseSkinItem*> TriedTables() {
  Game::DataManager* data = Game::DataManager::Instance();
  ::TableSkinData* skins = data ? data->TableSkinData() : nullptr;
  return skins ? skins->GetTryTableSkinItems() : std::vector<BaseSkinItem*>{};
}

// A missing data manager or skin list gives an empty list, which IsNewSkinsAvailable reads as
// nothing tried on rather than as a failure.
std::vector<BaseSkinItem*> TriedPopIts() {
  Game::DataManager* data = Game::DataManager::Instance();
  ::PopItSkinData* skins = data ? data->PopItSkinData() : nullptr;
  return skins ? skins->GetTryPopItSkinItems() : std::vector<BaseSkinItem*>{};
}

std::vector<LevelRewardItem*> OpenedRewards() {
  LevelRewardData* schedule = Schedule();
  return schedule ? schedule->GetOpenHallFameDataReward() : std::vector<LevelRewardItem*>{};
}

std::vector<LevelRewardItem*> ClosedRewards() {
  LevelRewardData* schedule = Schedule();
  return schedule ? schedule->GetCloseHallFameDataReward() : std::vector<LevelRewardItem*>{};
}

// The hall-of-fame rewards that bring a rank.
std::vector<LevelRewardItem*> WithRank(std::vector<LevelRewardItem*> items) {
  // Null entries go first in the test, since the later parts dereference the item. The list was
  // taken by value, so the erasing does not reach the caller's own copy.
  std::erase_if(items, [](const LevelRewardItem* item) {
    return !item || !item->m_hallFameReward || !item->m_hallFameReward->RankReward();
  });
  return items;
}

void SetBadge(engine::GameObject* badge, bool lit) {
  if (badge) badge->SetActive(lit);
}

void ClickSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
}

void LockTouch() {
  if (GameManager* game = GameManager::Instance()) game->LockTouch();
}

void UnlockTouch() {
  if (GameManager* game = GameManager::Instance()) game->UnlockTouch();
}

}  // namespace

const engine::FieldTable<GamePanel>& GamePanel::Fields() {
  // Built once, on the first call. The strings are the keys looked up in the panel's JSON: a
  // member may be renamed freely, but a changed string no longer matches data already authored.
  static const auto table = engine::FieldTable<GamePanel>()
                                .Inherit(UiPanelBase::Fields())
                                .Add("gamePanelVersions", &GamePanel::gamePanelVersions)
                                .Add("bonusLevelProgress", &GamePanel::bonusLevelProgress)
                                .Add("levelProgress", &GamePanel::levelProgress)
                                .Add("coinsSimplePanel", &GamePanel::coinsSimplePanel)
                                .Add("settingsSimplePanel", &GamePanel::settingsSimplePanel)
                                .Add("simpleTitle", &GamePanel::simpleTitle)
                                .Add("simplePointsCounter", &GamePanel::simplePointsCounter)
                                .Add("m_animation", &GamePanel::m_animation)
                                .Add("m_useNextBonusLevelButton", &GamePanel::m_useNextBonusLevelButton)
                                .Add("m_finishBonusLevelButton", &GamePanel::m_finishBonusLevelButton);
  return table;
}

void GamePanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Makes the handlers reachable by name. The names are plain text, so the compiler does not notice
// when a string and the place that uses it drift apart.
void GamePanel::RegisterOperations() {
  engine::Operations::Register<GamePanel>("CustomizeButtonClick", [](GamePanel& p) { p.CustomizeButtonClick(); });
  engine::Operations::Register<GamePanel>("SettingsButtonClick", [](GamePanel& p) { p.SettingsButtonClick(); });
  engine::Operations::Register<GamePanel>("SimpleCollectionButtonClick",
                                          [](GamePanel& p) { p.SimpleCollectionButtonClick(); });
  engine::Operations::Register<GamePanel>("RankCollectionButtonClick",
                                          [](GamePanel& p) { p.RankCollectionButtonClick(); });
  engine::Operations::Register<GamePanel>("ProgressWithRanksAndSimplesButtonClick",
                                          [](GamePanel& p) { p.ProgressWithRanksAndSimplesButtonClick(); });
  engine::Operations::Register<GamePanel>("UserClickNextLevel", [](GamePanel& p) { p.UserClickNextLevel(); });
  engine::Operations::Register<GamePanel>("UserClickFinishButton", [](GamePanel& p) { p.UserClickFinishButton(); });
  engine::Operations::Register<GamePanel>("GenerateNextBonusLevel", [](GamePanel& p) { p.GenerateNextBonusLevel(); });
}

// Listeners of the panel's own event hear the end before those of LevelFlowEvents. Both callers
// raise it before they empty the data slot, so a listener can still read the bonus record there.
void GamePanel::RaiseEndBonusLevel() {
  OnEndBonusLevel.Raise();
  LevelFlowEvents::OnBonusLevelEnded.Raise();
}

// The panel manager and the crystal flights may be missing, which is why their users test for
// null. The level manager is looked up on first use instead of here, and its Get may also come
// back null.
void GamePanel::Inject(engine::di::Resolver& resolver) {
  uiManager = resolver.TryResolve<GameUiManager>();
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
  crystalFlights = resolver.TryResolve<CrystalFlights>();
}

// The level's end is heard only while the panel is enabled. The handler captures a bare this, so
// OnDisable has to drop it.
void GamePanel::OnEnable() {
  m_onEndLevel = {LevelController::OnEndLevel, [this] { OnEndLevel(); }};
}

void GamePanel::OnDisable() { m_onEndLevel.Reset(); }

// The lifetime is cancelled before anything else, so waiting flows are told to stop while the
// panel is taken apart. Several of the subscriptions dropped next capture a bare this and must not
// outlive the panel.
void GamePanel::OnDestroy() {
  m_lifetime.Cancel();
  m_onValueStress.Reset();
  StopBonusBar();
  m_onCompleteMerge.Reset();
  m_onTitleFaded.Reset();
  m_closeHandler.Reset();
  if (PlayerController* controller = Controller()) controller->OnHidePanel();
  OnHidePanel.Raise();
}

// Keeps the controller between calls and searches the scene again when the kept one is being
// destroyed, is inactive or has left the loaded scene. The result is null when the search finds
// none, so callers test it.
PlayerController* GamePanel::Controller() {
  PlayerController* kept = m_controller.Get();
  if (kept && !kept->IsPendingDestroy() && kept->IsActiveAndEnabled() && kept->GetGameObject().IsInLoadedScene())
    return kept;
  kept = engine::GameObject::FindObjectOfType<PlayerController>();
  m_controller = kept;
  return kept;
}

// A panel without clips is never in animation, so WaitClip does not hang on it.
bool GamePanel::IsInAnimation() {
  const Anim* clips = m_animation.Get();
  return clips && clips->IsPlaying();
}

// Screens that lie over the heads-up display. While one of them is current, Update leaves a press
// alone, since it was not meant for the play field.
bool GamePanel::ScreenOverlayOpened(const std::string& current) {
  return current == GameScenes::RateUsPanel || current == GameScenes::SettingsPanel ||
         current == GameScenes::CustomizePanel || current == GameScenes::ProgressWithRanksAndSimplesPanel ||
         current == GameScenes::SimpleCollectionPanel || current == GameScenes::RankCollectionPanel ||
         current == GameScenes::ProgressWithRanksPanel || current == GameScenes::RankRewardFlyingPanel;
}

// The heads-up objects go as soon as the player starts playing: the first press on the play field.
void GamePanel::Update() {
  // objectsHide is set while the objects are hidden and also while they are still sliding in, so a
  // press during the show clip does not start the hide clip.
  if (objectsHide || !uiManager || uiManager->IsInAnimation()) return;
  if (ScreenOverlayOpened(uiManager->CurrentPanel())) return;
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const auto* raycaster = GetGameObject().GetComponent<engine::ui::GraphicRaycaster>();
  if (raycaster) {
    // A press that hits one of this panel's own graphics, such as a button, is not the start of
    // play. Without a raycaster this test is skipped and the press counts.
    std::vector<engine::ui::Graphic*> hits;
    raycaster->Raycast(engine::Input::MousePosition(), hits);
    if (!hits.empty()) return;
  }
  ShowObjectsState(false);
}

BonusPanelData* GamePanel::OpenedBonus() const {
  if (!uiManager) return nullptr;
  // The pointer form of any_cast gives null when the slot is empty or holds another type, such as
  // the colour set stored by ProcessColorsAsync. The result points into the slot itself, so it
  // must not be used once SetData has replaced the content.
  auto* data = std::any_cast<BonusPanelData>(&uiManager->Data());
  return data && data->isOpened ? data : nullptr;
}

void GamePanel::SetTitle(const std::string& text) {
  if (SimpleTitle* title = simpleTitle.Get()) title->SetText(text);
}

// The coin counter is left out because some flows keep it: OpenAfterWaits leaves it up on the way
// to the shop. Callers that want it gone call HideCoins as well.
void GamePanel::HideWidgets() {
  if (SimpleTitle* title = simpleTitle.Get()) title->Hide();
  if (UI::LevelProgress* progress = levelProgress.Get()) progress->Hide(false);
  if (SimplePointsCounter* counter = simplePointsCounter.Get()) counter->Hide(false);
}

void GamePanel::HideCoins() {
  if (CoinsSimplePanel* coins = coinsSimplePanel.Get()) coins->Hide();
}

void GamePanel::PlayClip(int index) {
  if (Anim* clips = m_animation.Get()) clips->PlayByIndex(index, nullptr);
}

// Starts the set-up and returns; the rest may finish later. The coroutine gets a Ref instead of
// this, because the panel can be destroyed during its wait.
void GamePanel::Init() {
  UiPanelBase::Init();
  InitAsync(engine::Ref<GamePanel>(this), m_lifetime.Token()).Forget();
}

engine::Task<> GamePanel::InitAsync(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  if (!self) co_return;
  // The flows to the next level end in Init, so clearing the flag here lets OnEndLevel hear the
  // end of the level now starting.
  self->m_inFlow = false;
  self->InitNewRewards();
  if (auto* raycaster = self->GetGameObject().GetComponent<engine::ui::GraphicRaycaster>())
    if (PlayerController* controller = self->Controller())
      controller->OnInitGraphicRaycaster(raycaster);
  self->SetTitle(fmt::format("Level {}", PlayerLevel()));
  // with the hall of fame on, the rank and level bar stands where the title does
  const bool hallFame = Settings().IsEnableHallFame();
  if (SimpleTitle* title = self->simpleTitle.Get()) {
    title->GetGameObject().SetActive(!hallFame);
    title->UnFade();
    title->Show();
  }
  if (UI::LevelProgress* progress = self->levelProgress.Get()) {
    progress->GetGameObject().SetActive(hallFame);
    // without the hall of fame there is no road to show, nor a missing next simple to warn of
    if (hallFame) progress->Init();
    progress->Show(true);
  }
  if (SimplePointsCounter* counter = self->simplePointsCounter.Get()) {
    counter->Init(false);
    counter->Show(true);
  }
  if (CoinsSimplePanel* coins = self->coinsSimplePanel.Get()) coins->Init();
  // A bonus level leaves the ordinary path here, with no look at the schedule and no endless-level
  // stress handler. The points counter set up above is prepared a second time for the bonus and
  // hidden; StartBonusLevel or CompleteFade brings it back.
  if (BonusPanelData* bonus = self->OpenedBonus()) {
    if (SimplePointsCounter* counter = self->simplePointsCounter.Get()) {
      counter->Init(true);
      counter->Hide(true);
    }
    // With the hall of fame on, the title's object was switched off above, yet a bonus level needs
    // it for its name.
    if (SimpleTitle* title = self->simpleTitle.Get()) title->GetGameObject().SetActive(true);
    engine::Log::Info(fmt::format("1_ {}", bonus->isReplay ? "True" : "False"));
    if (bonus->isReplay) {
      engine::Log::Info("Start replay");
      self->StartReplayBonusLevel(*bonus);
    } else {
      engine::Log::Info("Start Bonus");
      self->StartBonusLevel(*bonus);
    }
    co_return;
  }
  LevelRewardData* schedule = Schedule();
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  if (self->ProcessStartAnimation(item)) {
    self->ShowObjectsState(true);
  } else {
    co_await engine::Delay(1000, token);  // the coming level leads into a reward screen
    if (self) self->HideCoins();
  }
  // The one-second wait above may have outlived the panel.
  if (!self) co_return;
  // An endless level is ended by its stress value, through OnProgressChange. The handler holds a
  // bare pointer, which works because OnDestroy drops this subscription.
  if (Settings().IsPopItEndless())
    self->m_onValueStress = {LevelController::OnValueStress, [raw = self.Get()](float v) { raw->OnProgressChange(v); }};
}

bool GamePanel::ProcessStartAnimation(LevelRewardItem* item) const {
  // The answer is false in one case: a currency build whose entry at hand is a Single reward due
  // at this level. For example, a due Shop entry gives true and the heads-up objects slide in,
  // while a due Single entry gives false and the coins are hidden after a second.
  if (!Settings().IsWithCurrencyVersion()) return true;
  LevelRewardData* schedule = Schedule();
  return !item || !schedule || !schedule->IsWillNowLevelReward() || item->m_typeReward != TypeReward::Single;
}

void GamePanel::ShowObjectsState(bool state) {
  // Set for both directions. When hiding it stays set; when showing it blocks Update until the
  // clip's callback clears it.
  objectsHide = true;
  Anim* clips = m_animation.Get();
  CoinsSimplePanel* coins = coinsSimplePanel.Get();
  if (!state) {
    if (SettingsSimplePanel* gear = settingsSimplePanel.Get()) gear->Hide();
    if (clips) clips->PlayByIndex(kClipHideObjects, nullptr);
    if (coins) coins->SetCoinPanelState(false);
    return;
  }
  // Coming back from the wardrobe, the counter is not told to open again, and a clip of its own is
  // chosen below.
  if (coins && !(uiManager && uiManager->LastPanel() == GameScenes::CustomizePanel)) coins->SetCoinPanelState(true);
  // With no clip there is no callback to clear the flag, so it is cleared at once. Otherwise the
  // first press would never hide the objects.
  if (!clips) {
    objectsHide = false;
    return;
  }
  engine::Ref<GamePanel> self(this);
  // The callback clears the flag on a negative change and ignores zero and above. It holds a Ref
  // because the clip may report after the panel has gone.
  auto shown = [self](int change) {
    if (change < 0 && self) self->objectsHide = false;
  };
  if (uiManager && uiManager->LastPanel() == GameScenes::CustomizePanel)
    clips->PlayByIndex(kClipShowAfterCustomize, shown);
  else
    clips->PlayByType(Vantorel::Core::Ui::AnimType::Show, shown);
}

// --- new content behind the optional buttons ------------------------------------------------

void GamePanel::SaveCustomizeSkins() {
  // Mind the names: lastSkins holds the table skins and lastBackSkins the pop-it skins.
  // IsNewSkinsAvailable compares them in the same pairing.
  lastSkins = TriedTables();
  lastBackSkins = TriedPopIts();
}

// These snapshots belong to the class and not to one panel, so they carry over when a panel is
// destroyed and another takes its place.
void GamePanel::SaveAchievements() {
  lastOpenedAchievements = OpenedRewards();
  lastClosedAchievements = ClosedRewards();
}

void GamePanel::SaveRanks() {
  lastOpenedRanks = WithRank(OpenedRewards());
  lastClosedRanks = WithRank(ClosedRewards());
}

// An empty snapshot means that none has been taken. The next check of that kind then takes one and
// reports nothing new, as on a first run.
void GamePanel::ForgetSnapshots() {
  lastSkins.reset();
  lastBackSkins.reset();
  lastOpenedAchievements.reset();
  lastClosedAchievements.reset();
  lastOpenedRanks.reset();
  lastClosedRanks.reset();
}

bool GamePanel::IsNewSkinsAvailable() {
  // With nothing to compare against, the present state becomes the baseline, so content owned
  // before the first check does not light the badge.
  if (!lastSkins || !lastBackSkins) {
    SaveCustomizeSkins();
    return false;
  }
  const Skins tables = TriedTables(), popIts = TriedPopIts();
  if (tables.empty() && popIts.empty()) return false;
  // The lists are compared entry by entry and in order. With a snapshot of one table skin and two
  // tried on now, they differ and the badge lights; it stays lit on later checks until a new
  // snapshot is saved.
  return !(*lastSkins == tables && *lastBackSkins == popIts);
}

bool GamePanel::IsNewRewardsAvailable() {
  if (!lastOpenedAchievements || !lastClosedAchievements) {
    SaveAchievements();
    return false;
  }
  const Rewards opened = OpenedRewards();
  // With no opened reward there is nothing to go and look at, even if the closed list has changed.
  if (opened.empty()) return false;
  return !(*lastOpenedAchievements == opened && *lastClosedAchievements == ClosedRewards());
}

// Lights once per installation.
bool GamePanel::IsNewRankAvailable() {
  int shown = 0;
  // A missing key is written as 0, so later runs find a stored value. Once it is 1 the check stops
  // here.
  if (!SaveService::TryGetSavedIntValue(kRankShowKey, shown)) SaveService::SaveIntValue(kRankShowKey, 0);
  if (shown == 1) return false;
  if (!lastOpenedRanks || !lastClosedRanks) {
    SaveRanks();
    return false;
  }
  const Rewards opened = WithRank(OpenedRewards()), closed = WithRank(ClosedRewards());
  // Needs both an opened and a still closed rank reward, besides a change since the snapshot. A
  // player who has opened every rank reward therefore gets no badge.
  if (opened.empty() || closed.empty() || (*lastOpenedRanks == opened && *lastClosedRanks == closed)) return false;
  // Stored before the badge is shown, which is what makes it light once. The next call reads 1 and
  // returns false, so the badge goes out at the next Init.
  SaveService::SaveIntValue(kRankShowKey, 1);
  return true;
}

// Every check runs, with or without its badge on screen, so each snapshot is taken in time.
void GamePanel::InitNewRewards() {
  const GamePanelVersions* versions = gamePanelVersions.Get();
  const bool skins = IsNewSkinsAvailable();
  if (versions) SetBadge(versions->NewShopButton(), skins);
  const bool collection = IsNewRewardsAvailable();
  if (versions) SetBadge(versions->NewSimpleCollection(), collection);
  // Asks the same question again for the second badge. If the call above has just taken the
  // snapshot, this one compares equal lists and also answers false, so both badges agree.
  const bool progress = IsNewRewardsAvailable();
  if (versions) SetBadge(versions->NewProgressWithRanksAndSimples(), progress);
  const bool rank = IsNewRankAvailable();
  if (versions) SetBadge(versions->NewRankProgressButton(), rank);
  int last = 0;
  const bool known = SaveService::TryGetSavedIntValue(kLastLevelKey, last);
  SaveService::SaveIntValue(kLastLevelKey, PlayerLevel());
  // The snapshots are renewed after the badges are set. With 4 stored and the player now at 5, the
  // badges show what changed since the level 4 snapshot, and the new baseline puts them out at the
  // next Init unless more arrives. On a first run there is no stored level and the checks above
  // have taken their own snapshots.
  if (known && last != PlayerLevel()) {
    SaveAchievements();
    SaveRanks();
    SaveCustomizeSkins();
  }
}

// --- the end of a level ---------------------------------------------------------------------

void GamePanel::OnEndLevel() {
  // Reward screens, clips and waits take time, and a second end in between would move the schedule
  // and the player twice. Init clears the flag when the next level is set up.
  if (m_inFlow) {
    engine::Log::Warning("GamePanel: an end of level during the flow to the next level is ignored");
    return;
  }
  m_inFlow = true;
  OnEndLevelAsync(engine::Ref<GamePanel>(this), m_lifetime.Token()).Forget();
}

engine::Task<> GamePanel::OnEndLevelAsync(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  // Dropped first, so a stress value arriving during the waits cannot end the level again.
  self->m_onValueStress.Reset();
  // A bonus level has its own ending, with saving, rank and progress, and does not go through
  // ProcessReward.
  if (self->OpenedBonus()) {
    self->OnBonusLevelEnded();
    co_return;
  }
  LevelRewardData* schedule = Schedule();
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  if (item) {
    self->HideWidgets();
    bool opened = false;
    try {
      opened = self->ProcessReward(*item);
    } catch (const std::out_of_range& error) {
      // an unknown reward type or version gives nothing: the player goes on to the next level
      engine::Log::Error(std::string("GamePanel: ") + error.what() + "; going on to the next level");
    }
    // A screen or a bonus flow has taken over and will bring up the next level itself. Going on
    // here would generate it a second time.
    if (opened) co_return;
    if (item->m_typeReward == TypeReward::Colors && !Settings().IsWithCurrencyVersion()) {
      co_await ProcessColorsAsync(self, token);
      co_return;
    }
  }
  co_await WaitEndLevelAndCrystals(self->crystalFlights, token);
  if (!self) co_return;
  // At most one of the three is taken, in this order: the clip for a coming reward, the rating
  // screen, the next level directly. A level that qualifies for both the clip and the rating
  // screen gets the clip.
  if (self->ProcessNextLevelAnimation()) {
    co_await WaitClip(self, token);
    if (self) self->GenerateNextLevel();
  } else if (self->IsLevelToShowRateUs()) {
    self->ShowRateUsPanel();
  } else {
    self->GenerateNextLevel();
  }
}

// True means that another flow now leads on to the next level; false leaves that to the caller.
// Whichever entry is passed over without a screen has to be stepped past here, or the schedule
// would offer it again after the next level.
bool GamePanel::ProcessReward(LevelRewardItem& item) {
  LevelRewardData* schedule = Schedule();
  const bool currency = Settings().IsWithCurrencyVersion();
  switch (item.m_typeReward) {
    case TypeReward::Single:
      if (currency) {
        // Not awaited: the opening runs by itself once the crystals have landed, and the true
        // returned at once tells the caller to stop.
        OpenAfterWaits(engine::Ref<GamePanel>(this), GameScenes::SingleRewardPanel, m_lifetime.Token()).Forget();
        return true;
      }
      if (schedule) schedule->AddIndexLevelReward();
      return false;
    case TypeReward::Shop:
      if (currency && !item.ShopRewards().empty()) {
        OpenAfterWaits(engine::Ref<GamePanel>(this), GameScenes::ShopPanel, m_lifetime.Token()).Forget();
        return true;
      }
      // An empty shop is not opened. The entry is stepped past and the player goes on to the next
      // level.
      if (currency) engine::Log::Warning("No available items in shop");
      if (schedule) schedule->AddIndexLevelReward();
      return false;
    case TypeReward::Bonus:
    case TypeReward::HallFame:
      return ProcessBonusPanel();
    case TypeReward::Colors:
      return false;  // a colour set is granted by the caller's wait-and-clip step (without currency)
    case TypeReward::Crystal:
      // the entry is handed out by the crystals of the level; the schedule moves past it so it
      // does not stand in front of the entries after it
      if (schedule && schedule->IsWillNowLevelReward()) schedule->AddIndexLevelReward();
      return false;
  }
  // Reached by a value outside the cases above, for instance one read from data. OnEndLevelAsync
  // catches it and goes on to the next level.
  throw std::out_of_range(OutOfRangeMessage("m_typeReward", static_cast<int>(item.m_typeReward)));
}

bool GamePanel::ProcessBonusPanel() {
  // Clean screen mode is tested before the version, so it leads straight into the bonus level
  // whatever version is set, with no offer screen between.
  if (Settings().IsCleanScreenMode()) {
    ProcessFastBonusLevel(engine::Ref<GamePanel>(this), m_lifetime.Token()).Forget();
    return true;
  }
  switch (Settings().CheckedTypeVersion()) {
    case TypeVersion::Base:
      if (LevelRewardData* schedule = Schedule()) schedule->AddIndexLevelReward();
      return false;
    default:
      OpenAfterWaits(engine::Ref<GamePanel>(this), GameScenes::BonusLevelPanel, m_lifetime.Token()).Forget();
      return true;
  }
}

engine::Task<> GamePanel::WaitEndLevelAndCrystals(const CrystalFlights* flights, engine::CancellationToken token) {
  const UiDataConfig* config = Config();
  // The fixed pause comes first, so crystals that start to fly shortly after the level's end are
  // in the air before the polling asks about them. Without a config the pause is 1000 ms.
  co_await engine::Delay(config ? config->AfterEndLevelTime() : 1000, token);
  while (flights && flights->IsAnyInFlight()) co_await engine::Delay(kCrystalPollMs, token);
}

// The clips that lead on (next-level reward, colour set, bonus end, clean screen) are followed
// once they have played out; a clip that is not authored is over at once.
engine::Task<> GamePanel::WaitClip(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  co_await engine::Delay(0, token);
  while (self && self->IsInAnimation()) co_await engine::Delay(kCrystalPollMs, token);
}

engine::Task<> GamePanel::OpenAfterWaits(engine::Ref<GamePanel> self, std::string panel, engine::CancellationToken token) {
  // The panel name is a by-value parameter because the coroutine outlives the call; a reference
  // could dangle after the first wait. On the way to the shop the crystal counter stays on screen.
  if (panel != GameScenes::ShopPanel) self->HideCoins();
  co_await WaitEndLevelAndCrystals(self->crystalFlights, token);
  if (self && self->uiManager) self->uiManager->ShowUiPanel(panel, true);
}

engine::Task<> GamePanel::ProcessColorsAsync(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  co_await WaitEndLevelAndCrystals(self->crystalFlights, token);
  if (!self) co_return;
  LevelRewardData* schedule = Schedule();
  // Read before AddIndexLevelReward below, after which the schedule would answer with the entry
  // behind it. The colour set travels in the data slot as a LevelColorsItemInfo pointer, the exact
  // type GenerateNextLevelAsync casts to; that step applies it and empties the slot.
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  if (item && self->uiManager)
    if (LevelColorsItemInfo* colors = item->ColorsReward()) self->uiManager->SetData(colors);
  self->PlayClip(kClipColors);
  if (schedule) schedule->AddIndexLevelReward();
  co_await WaitClip(self, token);
  if (self) self->GenerateNextLevel();
}

// True tells the caller that the clip has been started and must play out before the next level is
// generated. Builds without currency skip it.
bool GamePanel::ProcessNextLevelAnimation() {
  if (!Settings().IsWithCurrencyVersion() || !NextLevelRewardAvailable()) return false;
  PlayClip(kClipNextLevelReward);
  return true;
}

bool GamePanel::NextLevelRewardAvailable() const {
  LevelRewardData* schedule = Schedule();
  LevelRewardItem* next = schedule ? schedule->GetNextRewardToSingleLevelReward() : nullptr;
  // The player's level has not risen yet, so the coming one is the level plus one. At level 4 a
  // reward that needs level 5 qualifies, since 5 >= 5, and one that needs level 6 does not.
  return next && next->TryNewReward() && PlayerLevel() + 1 >= next->NeedLevel();
}

bool GamePanel::IsLevelToShowRateUs() const {
  const UiDataConfig* config = Config();
  // Compared for equality, so the screen is offered at that one level and not at those after it.
  // Without a config it is not offered.
  return config && PlayerLevel() == config->LevelToShowRateUs();
}

void GamePanel::ShowRateUsPanel() {
  // With no manager there is no screen whose closing could lead on, so the next level follows at
  // once.
  if (!uiManager) {
    GenerateNextLevel();
    return;
  }
  engine::Ref<GamePanel> self(this);
  // The flow waits in this handler until the rating screen closes; other panels closing are
  // ignored. It is in place before the screen is shown, so the closing cannot be missed.
  m_closeHandler = {uiManager->OnPanelClose, [self](const std::string& name) {
                      if (name != GameScenes::RateUsPanel || !self) return;
                      self->m_closeHandler.Reset();
                      self->GenerateNextLevel();
                    }};
  uiManager->ShowUiPanel(GameScenes::RateUsPanel, false);
}

void GamePanel::GenerateNextLevel() { GenerateNextLevelAsync(engine::Ref<GamePanel>(this), m_lifetime.Token()).Forget(); }

engine::Task<> GamePanel::GenerateNextLevelAsync(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  LevelManager* manager = self ? self->m_levelManager.Get() : nullptr;
  if (!manager || !self) co_return;
  bool failed = false;
  try {
    if (self->OpenedBonus()) {
      // After a bonus level AdvanceAfterBonus has already moved the player on, so the current
      // level is the coming one. A bonus ended at level 7 leaves the player at 8, and generating
      // the next level here would skip that one.
      manager->GenerateCurrentLevel();
      RaiseEndBonusLevel();
      // Emptied before Init runs again, or Init would find the record and start the same bonus
      // level once more. The manager is present here, since OpenedBonus gives null without it.
      self->uiManager->SetData({});
      co_await engine::Delay(500, token);
    } else {
      manager->GenerateNextLevel();
      if (self->uiManager)
        if (auto* colors = std::any_cast<LevelColorsItemInfo*>(&self->uiManager->Data())) {
          // The slot can hold the right type with a null pointer in it, so the stored pointer gets
          // its own test.
          if (*colors) (*colors)->SelectColorsConfig();
          self->uiManager->SetData({});
          co_await engine::Delay(500, token);
        }
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Exception in generation level + ") + error.what());
    failed = true;
  }
  // When generation threw, the current level is built instead, so the player still gets something
  // to play.
  if (failed) manager->GenerateCurrentLevel();
  if (self) self->Init();
}

// --- endless levels and the stress bar --------------------------------------------------------

void GamePanel::OnProgressChange(float value) {
  // Both ends of the range finish the level, and the values between, such as 0.4, are ignored. The
  // exact comparison relies on the stress arriving at precisely 0 or 1.
  if (value != 0.0f && value != 1.0f) return;
  // Dropped before the level is ended, so a repeated end value does not finish it twice.
  m_onValueStress.Reset();
  OnFullProgressBar();
}

void GamePanel::OnFullProgressBar() {
  // Without a button the level ends at once. With one, the button is shown and UserClickNextLevel
  // raises the same events on its click. Either way the bar's subscriptions have done their work
  // and are dropped below.
  switch (Settings().CheckedTypeStress()) {
    case TypeStress::BonusWithoutButton:
      if (OpenedBonus())
        OnEndBonusLevelBaseStress.Raise();
      else
        EndGameOnButtonClick.Raise();
      EndCurrentLevel();
      break;
    case TypeStress::BonusWithButton:
      if (engine::GameObject* next = m_useNextBonusLevelButton.Get()) next->SetActive(true);
      break;
  }
  StopBonusBar();
}

void GamePanel::UserClickNextLevel() {
  // Hidden before the events go out, so that the button is gone while the level is ending.
  if (engine::GameObject* next = m_useNextBonusLevelButton.Get()) next->SetActive(false);
  if (OpenedBonus())
    OnEndBonusLevelBaseStress.Raise();
  else
    EndGameOnButtonClick.Raise();
  EndCurrentLevel();
}

// The level controller ends the level when the stress bar or the next button says so.
void GamePanel::EndCurrentLevel() const {
  LevelManager* manager = m_levelManager.Get();
  if (LevelController* level = manager ? manager->CurrentLevel() : nullptr) level->EndLevel();
}

// --- overlays ---------------------------------------------------------------------------------

void GamePanel::OpenOverlay(const std::string& panel, bool replayReturn) {
  ClickSound();
  // Touch stays locked while the screen is open; the close handler gives it back after the panel
  // has been set up again.
  LockTouch();
  PlayClip(kClipHideObjects);
  if (!uiManager) return;
  engine::Ref<GamePanel> self(this);
  m_closeHandler = {uiManager->OnPanelClose, [self, panel, replayReturn](const std::string& name) {
                      // Panels closing other than the one opened here are ignored, for instance
                      // one shown on top of it.
                      if (name != panel || !self) return;
                      self->m_closeHandler.Reset();
                      const BonusPanelData* bonus = self->OpenedBonus();
                      // A collection can leave a replay record in the data slot before it closes.
                      // Init then finds it and starts that bonus level. Otherwise the player
                      // returns to the level that was interrupted.
                      if (replayReturn && bonus && bonus->isReplay) {
                        self->Init();
                        self->PlayClip(kClipBonusStart);
                      } else {
                        self->PlayClip(kClipOverlayClosed);
                        self->Init();
                      }
                      UnlockTouch();
                    }};
  uiManager->ShowUiPanel(panel, false);
}

// Each screen's visit brings its snapshot up to date, so its badge goes out at the next level.
void GamePanel::CustomizeButtonClick() {
  OpenOverlay(GameScenes::CustomizePanel, false);
  SaveCustomizeSkins();
}

void GamePanel::SimpleCollectionButtonClick() {
  SaveAchievements();
  OpenOverlay(GameScenes::SimpleCollectionPanel, true);
}

void GamePanel::RankCollectionButtonClick() {
  SaveRanks();
  OpenOverlay(GameScenes::ProgressWithRanksPanel, false);
}

void GamePanel::ProgressWithRanksAndSimplesButtonClick() {
  SaveAchievements();
  SaveRanks();
  OpenOverlay(GameScenes::ProgressWithRanksAndSimplesPanel, true);
}

// The settings panel gives touch back itself when it closes; nothing here re-initialises.
void GamePanel::SettingsButtonClick() {
  ClickSound();
  if (uiManager) uiManager->ShowUiPanel(GameScenes::SettingsPanel, false);
  LockTouch();
}

// --- bonus levels -----------------------------------------------------------------------------

BonusPanelData GamePanel::PrepareBonusLevel(LevelManager* manager, LevelRewardItem* item) {
  // The record starts with isOpened clear, and each early return hands it back that way.
  // OpenedBonus then gives null, so Init sets up an ordinary level instead of a bonus without
  // content.
  BonusPanelData data;
  if (!item || !manager) return data;
  if (item->m_typeReward == TypeReward::HallFame && item->m_hallFameReward) {
    LevelHallFameItem* step = item->m_hallFameReward;
    LevelBonusItemInfo* info = step->m_levelBonusItem;
    if (!info) return data;
    manager->GenerateNextBonusLevel(*info, true, true);
    data.isRank = step->RankReward() != nullptr;
    data.isOpened = true;
    data.levelBonusItemInfo = info;
    data.levelHallFameItem = step;
  } else if (item->m_typeReward == TypeReward::Bonus) {
    LevelBonusItemInfo* info = item->BonusReward();
    if (!info) return data;
    manager->GenerateNextBonusLevel(*info, true, true);
    data.isOpened = true;
    data.levelBonusItemInfo = info;
  }
  return data;
}

void GamePanel::GenerateNextBonusLevel() {
  LevelRewardData* schedule = Schedule();
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  const BonusPanelData data = PrepareBonusLevel(m_levelManager.Get(), item);
  // Must come before Init, which decides from this slot whether a bonus level starts.
  if (uiManager) uiManager->SetData(data);
  Init();
}

engine::Task<> GamePanel::ProcessFastBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  self->HideCoins();
  co_await WaitEndLevelAndCrystals(self->crystalFlights, token);
  if (!self) co_return;
  self->PlayClip(kClipCleanScreen);
  co_await WaitClip(self, token);
  if (self) self->GenerateNextBonusLevel();
}

void GamePanel::StartBonusLevel(const BonusPanelData& data) {
  if (UI::LevelProgress* progress = levelProgress.Get()) progress->Hide(false);
  if (data.levelBonusItemInfo) SetTitle(data.levelBonusItemInfo->levelName);
  if (SimpleTitle* title = simpleTitle.Get()) title->Show();
  PlayClip(kClipBonusStart);
  // Keeps Update from answering the first press of the bonus level with the hide clip.
  objectsHide = true;
  OnStartBonusLevel.Raise(data);
  if (data.levelBonusItemInfo) LevelFlowEvents::OnBonusLevelStarted.Raise(*data.levelBonusItemInfo);
  if (Settings().IsEnablePuzzleBonus()) {
    // the toy comes in parts: the bar waits until they are merged and the title has changed
    m_onCompleteMerge = {PlayerController::OnCompleteMerge, [this](ContainerPopIt&, bool done) { CompleteMerge(done); }};
    return;
  }
  StartBonusBar();
  if (SimplePointsCounter* counter = simplePointsCounter.Get()) counter->Show(false);
  // Without the puzzle there is no merge to wait for, so the name set above gives way within the
  // same call. Any merge handler left from an earlier bonus level is dropped as well.
  if (data.levelBonusItemInfo) SetTitle(data.levelBonusItemInfo->levelNameAfterMerge);
  m_onCompleteMerge.Reset();
}

void GamePanel::CompleteMerge(bool done) {
  if (!done) return;
  m_onCompleteMerge.Reset();
  SimpleTitle* title = simpleTitle.Get();
  // Without a title there is no fade to wait for, so the step after it runs directly; otherwise
  // the bonus bar would not start.
  if (!title) {
    CompleteFade();
    return;
  }
  // Subscribed before Fade is called, so a fade that completes at once is still heard.
  m_onTitleFaded = {title->OnFadeCompleted, [this] { CompleteFade(); }};
  title->Fade();
}

void GamePanel::CompleteFade() {
  m_onTitleFaded.Reset();
  // The name changes while the title is faded out, and UnFade below brings it back with the new
  // text. The record is read again from the slot, because time has passed since the bonus level
  // started.
  if (const BonusPanelData* bonus = OpenedBonus())
    if (bonus->levelBonusItemInfo) SetTitle(bonus->levelBonusItemInfo->levelNameAfterMerge);
  StartBonusBar();
  if (SimpleTitle* title = simpleTitle.Get()) title->UnFade();
  if (SimplePointsCounter* counter = simplePointsCounter.Get()) counter->Show(false);
}

void GamePanel::StartBonusBar() {
  BonusLevelProgress* bar = bonusLevelProgress.Get();
  if (!bar) {
    // without a bar on screen the bonus level's own stress says when it is full, as the bar would
    m_onBonusStress = {LevelBonusController::OnValueStress, [this](float v) {
                         if (v == 0.0f || v == 1.0f) OnFullProgressBar();
                       }};
    return;
  }
  // Subscribed before the bar is shown, so a full bar cannot be missed.
  m_onBarFull = {bar->OnFullProgressBar, [this] { OnFullProgressBar(); }};
  try {
    bar->Show();
  } catch (const std::out_of_range& error) {
    engine::Log::Error(std::string("GamePanel: ") + error.what() + "; the bonus bar stays hidden");
  }
}

// StartBonusBar sets up one of these, depending on whether a bar is on screen. Dropping both means
// that callers need not know which.
void GamePanel::StopBonusBar() {
  m_onBarFull.Reset();
  m_onBonusStress.Reset();
}

void GamePanel::StartReplayBonusLevel(const BonusPanelData& data) {
  if (UI::LevelProgress* progress = levelProgress.Get()) progress->Hide(true);
  if (SimpleTitle* title = simpleTitle.Get()) title->UnFade();
  if (data.levelBonusItemInfo) SetTitle(data.levelBonusItemInfo->levelName);
  PlayClip(kClipBonusStart);
  objectsHide = true;
  OnStartBonusLevel.Raise(data);
  if (data.levelBonusItemInfo) LevelFlowEvents::OnBonusLevelStarted.Raise(*data.levelBonusItemInfo);
  // A replay starts neither the bonus bar nor the points counter from here. The finish button is
  // the player's way out of it.
  if (engine::GameObject* finish = m_finishBonusLevelButton.Get()) finish->SetActive(true);
}

void GamePanel::OnBonusLevelEnded() {
  BonusPanelData* bonus = OpenedBonus();
  if (bonus && bonus->isReplay) {
    // A replayed simple that is popped to its end finishes as its finish button would: back to the
    // collection it came from. It must not count as the player's next level.
    engine::Log::Info("GamePanel: the replayed simple ended by itself; it finishes as the finish button does");
    UserClickFinishButton();
    return;
  }
  LevelRewardData* schedule = Schedule();
  const bool listEnded = schedule && schedule->IsEndListBaseLevelReward();
  LevelHallFameItem* item = bonus ? bonus->levelHallFameItem : nullptr;
  const bool rank = item && item->RankReward();
  // The rank is given before any screen opens. Once the schedule's base list has ended, the step
  // no longer counts as bringing one.
  if (rank && !listEnded)
    if (PlayerData* player = Player()) player->SetRank(item);
  const engine::Ref<GamePanel> self(this);
  const engine::CancellationToken token = m_lifetime.Token();
  const TesseraGameConfig& settings = Settings();
  // With saving switched off the step is saved without asking. With saving on, a new rank step
  // with free saving leads to the rank screen and is saved on the way; without free saving, an
  // unsaved one leads to SaveSimpleWithRankPanel and is not saved here. The same unsaved step
  // after the list has ended leads to SaveSimplePanel.
  if (!settings.IsEnableSaveSimple()) {
    if (item) item->Save();
    EndBonusLevel(self, token).Forget();
  } else if (!item) {
    EndBonusLevel(self, token).Forget();
  } else if (settings.IsFreeSaveSimple() && (listEnded || !rank)) {
    item->Save();
    EndBonusLevel(self, token).Forget();
  } else if (settings.IsFreeSaveSimple()) {
    EndBonusLevelAndShow(self, GameScenes::RankRewardPanel, true, token).Forget();
  } else if (item->IsSave()) {
    EndBonusLevel(self, token).Forget();
  } else {
    EndBonusLevelAndShow(self, rank && !listEnded ? GameScenes::SaveSimpleWithRankPanel : GameScenes::SaveSimplePanel,
                         false, token)
        .Forget();
  }
}

// Each finished bonus level passes through here once, from EndBonusLevel or EndBonusLevelAndShow.
// A second call would skip a level and a schedule entry. Replays go through EndReplayBonusLevel
// and leave the player's progress as it was.
void GamePanel::AdvanceAfterBonus() const {
  if (PlayerData* player = Player()) player->NextLevel();
  if (LevelRewardData* schedule = Schedule()) schedule->AddIndexLevelReward();
  if (Settings().IsEnableHallFame())
    if (LevelHallFameData* hallFame = HallFame()) {
      hallFame->UpdateLevelHallFame();
      hallFame->NextLevel();
    }
}

engine::Task<> GamePanel::EndBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  self->StopBonusBar();
  self->HideWidgets();
  self->HideCoins();
  co_await engine::Delay(Config() ? Config()->AfterEndLevelTime() : 1000, token);
  if (!self) co_return;
  self->AdvanceAfterBonus();
  while (self && self->crystalFlights && self->crystalFlights->IsAnyInFlight())
    co_await engine::Delay(kCrystalPollMs, token);
  if (!self) co_return;
  UnlockTouch();
  self->PlayClip(kClipBonusEnd);
  co_await WaitClip(self, token);
  // The bonus record is still in the data slot here. It is what makes GenerateNextLevelAsync build
  // the current level and not advance a second time.
  if (self) self->GenerateNextLevel();
}

engine::Task<> GamePanel::EndBonusLevelAndShow(engine::Ref<GamePanel> self, std::string panel, bool save,
                                               engine::CancellationToken token) {
  // Used up before the first wait, since the pointer leads into the data slot and may not survive
  // one.
  BonusPanelData* bonus = self->OpenedBonus();
  if (save && bonus && bonus->levelHallFameItem && Settings().IsEnableSaveSimple() && Settings().IsFreeSaveSimple())
    bonus->levelHallFameItem->Save();
  // Progress is written before the reward screen opens, so it does not depend on how that screen
  // is left.
  self->AdvanceAfterBonus();
  self->StopBonusBar();
  if (BonusLevelProgress* bar = self->bonusLevelProgress.Get()) bar->Hide();
  self->HideWidgets();
  self->HideCoins();
  co_await WaitEndLevelAndCrystals(self->crystalFlights, token);
  if (self && self->uiManager) self->uiManager->ShowUiPanel(panel, true);
}

void GamePanel::UserClickFinishButton() {
  if (engine::GameObject* finish = m_finishBonusLevelButton.Get()) finish->SetActive(false);
  m_inFlow = true;  // the replay is ending: its own end arriving now must not end it a second time
  EndReplayBonusLevel(engine::Ref<GamePanel>(this), m_lifetime.Token()).Forget();
}

engine::Task<> GamePanel::EndReplayBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token) {
  if (self->uiManager) {
    const std::string last = self->uiManager->LastPanel();
    // A replay returns to the collection it was chosen from, if that was the last panel; any other
    // last panel is not reopened. Opening it with the replay return set lets the player pick
    // another simple there.
    if (last == GameScenes::SimpleCollectionPanel || last == GameScenes::ProgressWithRanksAndSimplesPanel) {
      SaveAchievements();
      self->OpenOverlay(last, true);
    }
  }
  co_await engine::Delay(300, token);
  RaiseEndBonusLevel();
  if (!self) co_return;
  // Emptied after the end event, so listeners could still see the replay record, while a later
  // Init no longer takes it for a bonus level to start.
  if (self->uiManager) self->uiManager->SetData({});
  self->m_inFlow = false;  // a replay ended by its own end took the flow; the next level's end must be heard
}
