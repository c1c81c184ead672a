/*
 * Runs the coin manager inside a generated level and checks when crystals are credited to the
 * player. Crystals start either from popped bubbles or from direct spawn calls, simulated time is
 * stepped, and the tests then read the player's balance, the manager's static events and the run's
 * record. The fixture builds pool and controller, installs their bindings, makes the counter, and
 * adds the manager last. A test then calls Level(), which generates the level and announces its
 * start, before it spawns anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "content/UiDataConfig.h"
#include "effects/CoinManager.h"
#include "effects/CollectConfig.h"
#include "effects/CollectController.h"
#include "effects/CollectItem.h"
#include "effects/EffectsRunStats.h"
#include "effects/PoolCollectElements.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/LevelFlowEvents.h"
#include "screens/GamePanel.h"
#include "core/SaveService.h"
#include "gameplay/CrystalFlights.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

using namespace Vantorel::Core::Effects::CollectEffect;
using Effects::CoinManager;

// The collect flights and the run's record, as the game's installers would bind them.
struct FlightsInstaller : engine::di::Installer {
  // Borrowed, not owned. It has to be set before the installer is handed to the container, because
  // InstallBindings dereferences it.
  CollectController* controller = nullptr;
  void InstallBindings(engine::di::Container& container) override {
    container.Bind<CollectController>().FromInstance(*controller);
    container.Bind<Effects::EffectsRunStats>();
  }
};

// The level fixture with the collect flights, a crystal counter on a screen canvas and the coin
// manager; a crystal is worth 10.
class CoinManagerTest : public LevelFixture {
 protected:
  UiDataConfig* config = nullptr;
  CollectController* controller = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* counter = nullptr;
  CoinManager* coins = nullptr;

  // The order matters: the base set-up comes first, and the holders stay inactive while their
  // components are added and configured, so that activation finds the fields already filled in.
  void SetUp() override {
    LevelFixture::SetUp();
    config = engine.Assets().Add("Data/UiDataConfig", std::make_unique<UiDataConfig>());
    config->coinValue = 10;
    Game::DataManager::Instance()->m_uiDataConfig = config;
    // The path must equal the one given to the pool's world info below. The lambda marks an
    // instance as a world item, the kind the pool keeps apart from the screen items.
    engine.Assets().Add("Items/World", std::make_unique<engine::ObjectTemplate>("Crystal", [](engine::GameObject& root) {
      root.AddComponent<CollectItem>()->m_typeItem = CollectTypeItem::World;
    }));
    engine::GameObject* holder = engine::GameObject::Create("Collect Pool");
    holder->SetActive(false);
    auto* pool = holder->AddComponent<PoolCollectElements>();
    pool->m_protoWorldInfo.m_protoElement = "Items/World";
    controller = holder->AddComponent<CollectController>();
    holder->SetActive(true);
    FlightsInstaller flights;
    flights.controller = controller;
    engine.Service<engine::di::Container>().Install(flights);
    canvas = engine::GameObject::Create("HUD");
    canvas->AddComponent<engine::ui::Canvas>();
    // The counter carries the name the manager searches for, so tests that never call SetCoinPanel
    // still have a target for their flights.
    counter = engine::GameObject::Create(CoinManager::kCoinPanelName, &canvas->GetTransform());
    engine::ui::RectTransform::Of(*counter).SetAnchoredPosition({200, 400});
    // The manager comes last, when the config, the bindings and the counter it works with already
    // exist.
    engine::GameObject* holderOfCoins = engine::GameObject::Create("Effects");
    holderOfCoins->SetActive(false);
    coins = holderOfCoins->AddComponent<CoinManager>();
    holderOfCoins->SetActive(true);
  }
  // The crystals in the air, as the game's installer binds them.
  bool AnyInFlight() { return engine.Service<engine::di::Container>().Resolve<CrystalFlights>()->IsAnyInFlight(); }
  const Effects::EffectsRunStats& RunStats() { return *engine.Service<engine::di::Container>().Resolve<Effects::EffectsRunStats>(); }

  // Raises the start event after generating, so that its listeners already find the new level with
  // its crystal count.
  LevelController& Level(int crystals) {
    LevelController& level = Generate({.columns = 3, .rows = 2, .bubblesPerSide = 2, .countCrystal = crystals});
    LevelFlowEvents::OnLevelStarted.Raise(1);
    return level;
  }
  // Scans the bubbles anew at each call. The pointers belong to the current level and must not be
  // used once another level has been generated.
  std::vector<PopItItem*> CrystalBubbles() const {
    std::vector<PopItItem*> found;
    for (PopItItem* bubble : Bubbles())
      if (bubble->IsHaveCrystal()) found.push_back(bubble);
    return found;
  }
  // The condition is never true, so the engine steps for the whole time asked.
  void Seconds(double s) { engine.StepUntil([] { return false; }, s); }
  int Crystals() { return player->Crystals(); }
};

TEST_F(CoinManagerTest, EveryCrystalIsCreditedWhenItLandsAndTheLastOneEndsTheFlights) {
  Level(5);
  ASSERT_EQ(CrystalBubbles().size(), 5u);
  // The events are static, so the counters are attached before the pops in order to miss none.
  Counter<> started(CoinManager::OnStartFly), landed(CoinManager::OnAnyCoinEndFly), ended(CoinManager::OnEndFly);
  for (PopItItem* bubble : CrystalBubbles()) bubble->Pop();
  Seconds(0.3);  // the crystals leave once the bubbles are through
  EXPECT_EQ(started.count, 5);
  EXPECT_EQ(Crystals(), 0) << "nothing is credited before a crystal lands";
  EXPECT_TRUE(coins->IsFlight());
  EXPECT_TRUE(AnyInFlight());
  Seconds(1.5);
  // Five crystals at 10 each make 50. Each landing raises its own event, while OnEndFly comes
  // once, after the fifth.
  EXPECT_EQ(Crystals(), 50);
  EXPECT_EQ(landed.count, 5);
  EXPECT_EQ(ended.count, 1);
  EXPECT_FALSE(coins->IsFlight());
  EXPECT_FALSE(AnyInFlight());
  EXPECT_EQ(RunStats().crystalBubblesPopped, 5);
  EXPECT_EQ(RunStats().credited, 50);
}

TEST_F(CoinManagerTest, ACrystalPastTheLevelsCountDoesNothing) {
  Level(5);
  PopItItem* bubble = Bubbles().front();
  // One bubble serves for all six calls, since the manager is given just a start transform. The
  // sixth call exceeds the level's count of 5, so the counter stays at 5 and the balance ends at
  // 50, not 60.
  for (int i = 0; i < 6; ++i) coins->SpawnCrystal(bubble->GetTransform());
  EXPECT_EQ(coins->CrystalsCounter(), 5);
  Seconds(2);
  EXPECT_EQ(Crystals(), 50);
}

TEST_F(CoinManagerTest, WithoutCurrencyNothingFliesAndEveryLandingIsToldAtOnce) {
  // Set before the level is generated, so the level starts under the version that pays no
  // currency.
  settings.levelRewardVersion = 3;
  Level(5);
  Counter<> started(CoinManager::OnStartFly), landed(CoinManager::OnAnyCoinEndFly);
  coins->SpawnCrystal(Bubbles().front()->GetTransform());
  // No time has been stepped yet: the landing event is raised inside SpawnCrystal itself, without
  // a start event before it.
  EXPECT_EQ(landed.count, 1);
  EXPECT_EQ(started.count, 0);
  EXPECT_FALSE(coins->IsFlight());
  EXPECT_FALSE(AnyInFlight());
  Seconds(2);
  EXPECT_EQ(Crystals(), 0);
}

TEST_F(CoinManagerTest, AVersionOutsideItsRangeIsRefused) {
  // Zero lies below the accepted range. Generating and starting the level still work; the
  // exception comes when the manager is asked about flights or told to spawn.
  settings.levelRewardVersion = 0;
  Level(5);
  EXPECT_THROW(coins->IsFlight(), std::out_of_range);
  EXPECT_THROW(coins->SpawnCrystal(Bubbles().front()->GetTransform()), std::out_of_range);
}

TEST_F(CoinManagerTest, ACrystalInTheAirWhenTheNextLevelComesIsStillCreditedOnce) {
  Level(2);
  CrystalBubbles().front()->Pop();
  // Long enough for the crystal to leave its bubble, too short for it to land.
  Seconds(0.3);
  ASSERT_TRUE(AnyInFlight());
  manager->GenerateLevel();  // the old level and its bubbles are gone
  Seconds(2);
  // One of the two crystals was popped, so 10 is the full credit. A flight that died with its
  // bubble would give 0, and one credited twice would give 20.
  EXPECT_EQ(Crystals(), 10);
  EXPECT_EQ(RunStats().landed, 1);
  EXPECT_FALSE(AnyInFlight());
}

TEST_F(CoinManagerTest, ACrystalWhoseCounterIsUnloadedInFlightIsStillCreditedOnce) {
  Level(2);
  CrystalBubbles().front()->Pop();
  Seconds(0.5);
  ASSERT_TRUE(AnyInFlight());
  // Destroying the canvas takes the counter with it, so the flight loses its target halfway. The
  // credit must not depend on reaching it.
  engine::GameObject::Destroy(canvas);
  Seconds(2);
  EXPECT_EQ(Crystals(), 10);
  EXPECT_EQ(RunStats().landed, 1);
  EXPECT_FALSE(AnyInFlight());
}

TEST_F(CoinManagerTest, ACounterAPanelNamesIsPreferredToTheOneFoundByName) {
  engine::GameObject* own = engine::GameObject::Create("Shop Crystals", &canvas->GetTransform());
  coins->SetCoinPanel(own);
  EXPECT_EQ(coins->CoinPanel(), own);
  engine::GameObject::Destroy(own);
  // The step gives the destruction time to take effect; after it the manager falls back to the
  // counter found by name.
  engine.Step();
  EXPECT_EQ(coins->CoinPanel(), counter);
}

// A whole level as the game plays it: every part placed by the pointer, every bubble popped; the
// next level waits for the last crystal, and the store holds the crystals credited.
TEST_F(CoinManagerTest, ALevelPlayedToItsEndCreditsEveryCrystalInTheStoreBeforeTheNextLevel) {
  auto* panel = engine::GameObject::Create("GamePanel")->AddComponent<GamePanel>();
  UseShape({.columns = 2, .rows = 2, .bubblesPerSide = 2, .countCrystal = 3});
  manager->GenerateCurrentLevel();
  panel->Init();
  // Kept for comparison alone. The level may be gone by the time the pointer differs, so it is not
  // dereferenced later.
  LevelController* first = manager->CurrentLevel();
  Settle();
  for (ContainerPopIt* part : Parts()) Place(*part);
  ASSERT_EQ(CrystalBubbles().size(), 3u);
  for (PopItItem* bubble : Bubbles()) bubble->Pop();
  // Stepping stops as soon as the level changes, so the landings counted below are those that came
  // before the change.
  const bool ended = engine.StepUntil([&] { return manager->CurrentLevel() != first; }, 10);
  ASSERT_TRUE(ended);
  EXPECT_EQ(RunStats().landed, 3) << "the next level came after the last landing";
  // Reads the store instead of the player object, which shows that the three credits of 10 were
  // saved.
  EXPECT_EQ(SaveService::GetCount(PlayerData::CONST_PLAYER_CRYSTALS), 30);
  EXPECT_EQ(player->Level(), 2);
}

TEST_F(CoinManagerTest, ALevelWithoutCrystalsExpectsNoFlight) {
  Level(0);
  EXPECT_FALSE(coins->IsFlight());
}

}  // namespace
