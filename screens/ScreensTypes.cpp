/*
 * Ties the screen classes to the names by which the engine's type registry knows them, and
 * registers the actions some of them offer by name. RegisterScreensTypes is the full entry point:
 * framework types first, then the screens' components, then their operations, and finally the
 * reward screens. That last group has a function of its own, so it can also be registered
 * separately. A new screen component needs a line in one of the two functions, and one with named
 * actions needs its RegisterOperations call as well.
 */
#include "screens/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/AchievementBonus.h"
#include "screens/AchievementItem.h"
#include "screens/AchievementRank.h"
#include "screens/BonusLevelPanel.h"
#include "screens/BonusLevelProgress.h"
#include "screens/CoinsSimplePanel.h"
#include "screens/CollectionItemGroup.h"
#include "screens/GamePanel.h"
#include "screens/GamePanelVersions.h"
#include "screens/SimplePointsCounter.h"
#include "screens/SimpleEvent.h"
#include "screens/SimpleTitle.h"
#include "screens/CustomizePanel.h"
#include "screens/LevelProgress.h"
#include "screens/LoadingManager.h"
#include "screens/MilestoneItem.h"
#include "screens/NetworkErrorPanel.h"
#include "screens/PickUpItem.h"
#include "screens/ProgressWithRanksAndSimplesPanel.h"
#include "screens/ProgressWithRanksPanel.h"
#include "screens/RankCollectionItemLocked.h"
#include "screens/RankCollectionItemSimple.h"
#include "screens/RankCollectionPanel.h"
#include "screens/RankRewardFlyingPanel.h"
#include "screens/RankRewardPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/SaveSimplePanel.h"
#include "screens/SettingsButton.h"
#include "screens/SettingsPanel.h"
#include "screens/SettingsSimplePanel.h"
#include "screens/SettingsToggle.h"
#include "screens/ShopItem.h"
#include "screens/ShopPanel.h"
#include "screens/SimpleCollectionItem.h"
#include "screens/SimpleCollectionItemAds.h"
#include "screens/SimpleCollectionItemLocked.h"
#include "screens/SimpleCollectionPanel.h"
#include "screens/SingleRewardPanel.h"
#include "screens/Tab.h"
#include "screens/TabManager.h"
#include "ui_framework/UiFrameworkTypes.h"

void RegisterScreensTypes() {
  // Brings in the UI framework's own types, so a caller of this function does not have to register
  // them separately.
  Vantorel::Core::Ui::RegisterUiFrameworkTypes();
  // The string is the key and is independent of the class name. The compiler does not compare the
  // two, so renaming a class leaves its key unchanged, and a misspelt key still builds.
  engine::TypeRegistry::RegisterComponent<LoadingManager>("LoadingManager");
  engine::TypeRegistry::RegisterComponent<SettingsToggle>("SettingsToggle");
  engine::TypeRegistry::RegisterComponent<SettingsPanel>("SettingsPanel");
  engine::TypeRegistry::RegisterComponent<SettingsButton>("SettingsButton");
  engine::TypeRegistry::RegisterComponent<SettingsSimplePanel>("SettingsSimplePanel");
  // This makes the panel known as a component only; its "Rate" and "Close" actions come from the
  // RegisterOperations call further down.
  engine::TypeRegistry::RegisterComponent<RateUsPanel>("RateUsPanel");
  engine::TypeRegistry::RegisterComponent<NetworkErrorPanel>("NetworkErrorPanel");
  engine::TypeRegistry::RegisterComponent<Tab>("Tab");
  engine::TypeRegistry::RegisterComponent<TabManager>("TabManager");
  engine::TypeRegistry::RegisterComponent<ShopItem>("ShopItem");
  engine::TypeRegistry::RegisterComponent<CustomizePanel>("CustomizePanel");
  engine::TypeRegistry::RegisterComponent<AchievementRank>("AchievementRank");
  // The key leaves out the namespace, so another class called RankItem elsewhere would need a
  // different key.
  engine::TypeRegistry::RegisterComponent<UI::RankItem>("RankItem");
  engine::TypeRegistry::RegisterComponent<ProgressWithRanksPanel>("ProgressWithRanksPanel");
  engine::TypeRegistry::RegisterComponent<AchievementBonus>("AchievementBonus");
  engine::TypeRegistry::RegisterComponent<AchievementItem>("AchievementItem");
  engine::TypeRegistry::RegisterComponent<ProgressWithRanksAndSimplesPanel>("ProgressWithRanksAndSimplesPanel");
  engine::TypeRegistry::RegisterComponent<GamePanel>("GamePanel");
  engine::TypeRegistry::RegisterComponent<GamePanelVersions>("GamePanelVersions");
  engine::TypeRegistry::RegisterComponent<SimpleTitle>("SimpleTitle");
  engine::TypeRegistry::RegisterComponent<SimpleEvent>("SimpleEvent");
  engine::TypeRegistry::RegisterComponent<BonusLevelProgress>("BonusLevelProgress");
  // Registered without its namespace too; BonusLevelProgress is a separate type with a key of its
  // own.
  engine::TypeRegistry::RegisterComponent<UI::LevelProgress>("LevelProgress");
  engine::TypeRegistry::RegisterComponent<SimplePointsCounter>("SimplePointsCounter");
  engine::TypeRegistry::RegisterComponent<CoinsSimplePanel>("CoinsSimplePanel");
  engine::TypeRegistry::RegisterComponent<RankCollectionItemSimple>("RankCollectionItemSimple");
  engine::TypeRegistry::RegisterComponent<RankCollectionItemLocked>("RankCollectionItemLocked");
  engine::TypeRegistry::RegisterComponent<RankCollectionPanel>("RankCollectionPanel");
  engine::TypeRegistry::RegisterComponent<SimpleCollectionItem>("SimpleCollectionItem");
  engine::TypeRegistry::RegisterComponent<SimpleCollectionItemAds>("SimpleCollectionItemAds");
  engine::TypeRegistry::RegisterComponent<SimpleCollectionItemLocked>("SimpleCollectionItemLocked");
  engine::TypeRegistry::RegisterComponent<CollectionItemGroup>("CollectionItemGroup");
  engine::TypeRegistry::RegisterComponent<SimpleCollectionPanel>("SimpleCollectionPanel");
  // From here on, classes add actions that are looked up by type and name, as RateUsPanel does
  // with "Rate" and "Close". Each class in this block is also registered as a component above.
  // Leaving out a call would still build, but that class's actions would not be registered.
  GamePanel::RegisterOperations();
  SimpleEvent::RegisterOperations();
  SettingsButton::RegisterOperations();
  SettingsSimplePanel::RegisterOperations();
  RankCollectionPanel::RegisterOperations();
  SimpleCollectionPanel::RegisterOperations();
  ProgressWithRanksPanel::RegisterOperations();
  ProgressWithRanksAndSimplesPanel::RegisterOperations();
  Tab::RegisterOperations();
  CustomizePanel::RegisterOperations();
  SettingsPanel::RegisterOperations();
  RateUsPanel::RegisterOperations();
  NetworkErrorPanel::RegisterOperations();
  // Runs the second group as part of the full registration, so a caller of this function need not
  // call it again.
  RegisterRewardScreenTypes();
}

void RegisterRewardScreenTypes() {
  engine::TypeRegistry::RegisterComponent<SingleRewardPanel>("SingleRewardPanel");
  engine::TypeRegistry::RegisterComponent<ShopPanel>("ShopPanel");
  engine::TypeRegistry::RegisterComponent<PickUpItem>("PickUpItem");
  engine::TypeRegistry::RegisterComponent<BonusLevelPanel>("BonusLevelPanel");
  // The plain panel and the one with a rank are registered under separate keys although one
  // derives from the other, because the key decides which class is meant, and with it which event
  // is raised at the end.
  engine::TypeRegistry::RegisterComponent<SaveSimplePanel>("SaveSimplePanel");
  engine::TypeRegistry::RegisterComponent<SaveSimpleWithRankPanel>("SaveSimpleWithRankPanel");
  // This panel and the two save panels attach their button actions in Init, so they have no
  // operations to register.
  engine::TypeRegistry::RegisterComponent<RankRewardPanel>("RankRewardPanel");
  engine::TypeRegistry::RegisterComponent<RankRewardFlyingPanel>("RankRewardFlyingPanel");
}
