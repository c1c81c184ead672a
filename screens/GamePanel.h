#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "screens/BonusPanelData.h"
#include "ui_framework/UiAnimationComponent.h"
#include "ui_framework/UiPanelBase.h"

class BaseSkinItem;
class BonusLevelProgress;
class GamePanelVersions;
class CoinsSimplePanel;
class ContainerPopIt;
class CrystalFlights;
class GameUiManager;
class LevelManager;
class LevelRewardItem;
class PlayerController;
class SettingsSimplePanel;
class SimplePointsCounter;
class SimpleTitle;
namespace engine::ui {
class Text;
}
namespace UI {
class LevelProgress;
}

// The heads-up panel over the play field, and the conductor of everything between two levels: when
// a level ends it asks the reward schedule what is due, waits the end-of-level time and for flying
// crystals, then opens the reward screen or generates the next level itself (after the rate-us
// prompt at its level). It opens the overlays from its buttons with level input locked, hides its
// widgets at the first touch on the play field, ends endless levels when their stress runs out, and
// runs the heads-up side of bonus levels, which it learns of through the panel manager's data slot.
class GamePanel : public Vantorel::Core::Ui::UiPanelBase, public engine::di::Injectable {
 public:
  using Anim = Vantorel::Core::Ui::UiAnimationComponent;

  // Clips of the panel's own animation, by their place in its list.
  static constexpr int kClipHideObjects = 2;
  static constexpr int kClipNextLevelReward = 3;
  static constexpr int kClipShowAfterCustomize = 4;
  static constexpr int kClipBonusStart = 6;
  static constexpr int kClipBonusEnd = 7;
  static constexpr int kClipColors = 8;
  static constexpr int kClipOverlayClosed = 9;
  static constexpr int kClipCleanScreen = 10;
  static constexpr int kCrystalPollMs = 100;

  static inline engine::Event<> OnHidePanel;
  static inline engine::Event<const BonusPanelData&> OnStartBonusLevel;
  static inline engine::Event<> OnEndBonusLevel;
  static inline engine::Event<> OnEndBonusLevelBaseStress;
  static inline engine::Event<> EndGameOnButtonClick;

  engine::Ref<GamePanelVersions> gamePanelVersions;
  engine::Ref<BonusLevelProgress> bonusLevelProgress;
  engine::Ref<UI::LevelProgress> levelProgress;
  engine::Ref<CoinsSimplePanel> coinsSimplePanel;
  engine::Ref<SettingsSimplePanel> settingsSimplePanel;
  engine::Ref<SimpleTitle> simpleTitle;
  engine::Ref<SimplePointsCounter> simplePointsCounter;
  engine::Ref<Anim> m_animation;
  engine::Ref<engine::GameObject> m_useNextBonusLevelButton;
  engine::Ref<engine::GameObject> m_finishBonusLevelButton;
  GameUiManager* uiManager = nullptr;
  // The game scene's level manager, from the container.
  engine::di::Lazy<LevelManager> m_levelManager;

  // The crystals in the air, from the container: the flow between levels waits for them to land.
  CrystalFlights* crystalFlights = nullptr;
  // The end of a bonus level, for the panel's listeners and for the scene below it.
  static void RaiseEndBonusLevel();

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  bool IsInAnimation() override;

  void CustomizeButtonClick();
  void SettingsButtonClick();
  void SimpleCollectionButtonClick();
  void RankCollectionButtonClick();
  void ProgressWithRanksAndSimplesButtonClick();
  void UserClickNextLevel();
  void UserClickFinishButton();
  void GenerateNextBonusLevel();

  bool ObjectsHidden() const { return objectsHide; }
  // An end-of-level chain is under way.
  bool IsInFlow() const { return m_inFlow; }
  static bool ScreenOverlayOpened(const std::string& currentPanel);
  // The record for the schedule's current item: its bonus level is generated first (crystals and
  // puzzle on). An item that is neither a bonus nor a hall-of-fame reward gives a closed record.
  static BonusPanelData PrepareBonusLevel(LevelManager* manager, LevelRewardItem* item);

  // What the player had last seen behind the optional buttons, kept across reloads of the panel:
  // a badge lights when the game's state differs from its snapshot.
  static void SaveCustomizeSkins();
  static void SaveAchievements();
  static void SaveRanks();
  static bool IsNewSkinsAvailable();
  static bool IsNewRewardsAvailable();
  static bool IsNewRankAvailable();
  // Lights or puts out each badge, then retakes the snapshots when the level has changed since.
  void InitNewRewards();
  // As at program start: no snapshot taken yet.
  static void ForgetSnapshots();
  static constexpr const char* kRankShowKey = "RankShow";
  static constexpr const char* kLastLevelKey = "LastLevel";

  static const engine::FieldTable<GamePanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
  static void RegisterOperations();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static engine::Task<> InitAsync(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> OnEndLevelAsync(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> WaitEndLevelAndCrystals(const CrystalFlights* flights, engine::CancellationToken token);
  static engine::Task<> WaitClip(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> GenerateNextLevelAsync(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> OpenAfterWaits(engine::Ref<GamePanel> self, std::string panel, engine::CancellationToken token);
  static engine::Task<> ProcessColorsAsync(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> ProcessFastBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> EndBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token);
  static engine::Task<> EndBonusLevelAndShow(engine::Ref<GamePanel> self, std::string panel, bool save,
                                             engine::CancellationToken token);
  static engine::Task<> EndReplayBonusLevel(engine::Ref<GamePanel> self, engine::CancellationToken token);

  void OnEndLevel();
  // True when the step opened a screen or a clip that carries the flow on.
  bool ProcessReward(LevelRewardItem& item);
  bool ProcessBonusPanel();
  void OnBonusLevelEnded();
  void StartBonusLevel(const BonusPanelData& data);
  void StartReplayBonusLevel(const BonusPanelData& data);
  void CompleteMerge(bool done);
  void CompleteFade();
  // The bonus bar comes up and its end ends the bonus level.
  void StartBonusBar();
  void StopBonusBar();
  void GenerateNextLevel();
  void ShowObjectsState(bool state);
  bool ProcessStartAnimation(LevelRewardItem* item) const;
  bool ProcessNextLevelAnimation();
  bool NextLevelRewardAvailable() const;
  bool IsLevelToShowRateUs() const;
  void ShowRateUsPanel();
  void OpenOverlay(const std::string& panel, bool replayReturn);
  void OnProgressChange(float value);
  void OnFullProgressBar();
  void EndCurrentLevel() const;
  void PlayClip(int index);
  void AdvanceAfterBonus() const;
  BonusPanelData* OpenedBonus() const;
  void SetTitle(const std::string& text);
  void HideWidgets();
  void HideCoins();
  void EndFlow() { m_inFlow = false; }
  // The active player controller, kept from the last search while it stays active: a search walks
  // every live object.
  PlayerController* Controller();

  using Rewards = std::vector<LevelRewardItem*>;
  using Skins = std::vector<BaseSkinItem*>;
  static inline std::optional<Skins> lastSkins, lastBackSkins;
  static inline std::optional<Rewards> lastOpenedAchievements, lastClosedAchievements;
  static inline std::optional<Rewards> lastOpenedRanks, lastClosedRanks;

  bool objectsHide = false;
  bool m_inFlow = false;
  engine::CancellationTokenSource m_lifetime;
  engine::Ref<PlayerController> m_controller;
  engine::Subscription<> m_onEndLevel;
  engine::Subscription<float> m_onValueStress;
  engine::Subscription<float> m_onBonusStress;
  engine::Subscription<> m_onBarFull;
  engine::Subscription<ContainerPopIt&, bool> m_onCompleteMerge;
  engine::Subscription<> m_onTitleFaded;
  engine::Subscription<const std::string&> m_closeHandler;
};
