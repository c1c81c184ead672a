/*
 * Loads the real panel scenes into an engine with headless app facts, shows them through the panel
 * manager and checks the outcome: which panels are open, which scenes are still loaded, where
 * rectangles lie and what was logged. The fixture's constructor builds that world, so a test shows
 * a panel, waits with Shown, and only then measures or taps. The derived fixtures vary the screen
 * size or add a parameter. Two tests write a scene file of their own to the temporary directory,
 * and the loading-screen test runs outside the fixture with its own engine.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/screens/PanelHarness.h"
#include "content/LevelHallFameItem.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"
#include "gameplay/GameManager.h"
#include "screens/BonusPanelData.h"
#include "screens/GamePanel.h"
#include "screens/LoadingManager.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

namespace {

// The shipped panel scenes, read from their files, shown by the game's panel manager and tapped
// through an injected pointer as a finger would.
class PanelSceneTest : public ::testing::Test {
 protected:
  // The order matters: the screen size is in place before any canvas is laid out, and the
  // component types are registered before a scene file that names them is read. The safe area
  // equals the full screen, so no inset shifts the measured positions.
  explicit PanelSceneTest(int width = 1080, int height = 1920) {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = width;
    facts->height = height;
    facts->safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    engine.SetAppFacts(std::move(facts));
    engine::ui::RegisterUiTypes();
    RegisterScreensTypes();
    events = screens_test::AddEventSystem(pointer);
    ui = screens_test::InstallPanelManager(engine);
    screens_test::RegisterPanelScenes(engine);
  }

  // Shown, its animation over, and the UI taking touches again (from the frame after the animation).
  bool Shown(const std::string& name) {
    // An opened panel may still be moving, so both conditions must hold in the same frame before
    // positions can be trusted. On a timeout the result is false rather than a failure, which
    // leaves the choice between ASSERT and EXPECT to the caller.
    const bool shown = engine.StepUntil([&] { return ui->IsOpened(name) && !ui->IsInAnimation(); }, 3);
    engine.Step();
    return shown;
  }
  // Press and release are given in two separate frames, so the event system samples each of them.
  // The harness's source clears down and up after every read, so the second sample is written out
  // in full instead of being edited.
  void Tap(glm::vec2 at) {
    pointer = {at, true, true, false, false};
    engine.Step();
    pointer = {at, false, false, true, false};
    engine.Step();
  }
  // The scene must already be loaded. A missing object is recorded as a failure but still yields
  // (0, 0), so the test goes on to its next check instead of reading through a null pointer.
  glm::vec2 CentreOf(const std::string& name, const std::string& path) {
    engine::GameObject* object = engine.Scenes().GetSceneByName(name)->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? engine::ui::RectTransform::Of(*object).WorldRect().Center() : glm::vec2(0);
  }

  // Declared first and therefore destroyed last. The events and ui pointers refer to objects that
  // live inside it and are not owned by the fixture.
  engine::Engine engine;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::PointerSample pointer;
  GameUiManager* ui = nullptr;
};

// Each panel is shown with true as the second argument, which makes it take the place of the one
// before; overlays elsewhere pass false and leave the panel below open.
TEST_F(PanelSceneTest, EveryPanelSceneLoadsWithoutFaultAndShows) {
  // Capturing starts after the constructor has run, so only messages from showing the panels are
  // counted.
  engine::LogCapture log;
  LevelHallFameItem step;  // the screens after a bonus level are handed their step
  step.m_rankReward.m_nameRank = "Rank";
  for (const std::string& name : GameScenes::cachedSceneNames) {
    BonusPanelData record;
    record.isOpened = true;
    record.levelHallFameItem = &step;
    // The data is set before the panel is shown so that it is there when the scene loads. The
    // record carries only a pointer to step, which is why step is declared outside the loop.
    if (name == GameScenes::SaveSimplePanel || name == GameScenes::SaveSimpleWithRankPanel ||
        name == GameScenes::RankRewardPanel)
      ui->SetData(record);
    ui->ShowUiPanel(name, true);
    EXPECT_TRUE(Shown(name)) << name;
  }
  // The counts cover the whole run over all panels, and a single warning is enough to fail.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(PanelSceneTest, TheSettingsCloseButtonHidesAndUnloadsThePanel) {
  ui->ShowUiPanel(GameScenes::SettingsPanel, false);
  ASSERT_TRUE(Shown(GameScenes::SettingsPanel));
  // A list rather than a flag: a close reported twice, or reported for another panel, makes the
  // comparison below fail.
  std::vector<std::string> closed;
  ui->OnPanelClose.Subscribe([&](const std::string& name) { closed.push_back(name); });
  Tap(CentreOf(GameScenes::SettingsPanel, "SettingsPanel/Dummy/Content/Card/Close"));
  EXPECT_TRUE(engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(GameScenes::SettingsPanel); }, 2));
  EXPECT_EQ(closed, std::vector<std::string>{GameScenes::SettingsPanel});
  // Once unloaded, the panel no longer counts as initialised, yet its name is still remembered as
  // the last panel.
  EXPECT_FALSE(ui->IsInited(GameScenes::SettingsPanel));
  EXPECT_EQ(ui->LastPanel(), GameScenes::SettingsPanel);
}

TEST_F(PanelSceneTest, ARewardScreenGoesBackToAFreshGamePanel) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  ui->ShowUiPanel(GameScenes::BonusLevelPanel, true);
  ASSERT_TRUE(Shown(GameScenes::BonusLevelPanel));
  EXPECT_FALSE(ui->IsOpened(GameScenes::GamePanel));
  engine.StepFrames(90);  // "no thanks" has faded in
  Tap(CentreOf(GameScenes::BonusLevelPanel, "BonusLevelPanel/Dummy/Content/NoThanks"));
  // The game panel was no longer open before the tap, so this can only succeed if the button
  // brought it back.
  EXPECT_TRUE(Shown(GameScenes::GamePanel));
  EXPECT_TRUE(engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(GameScenes::BonusLevelPanel); }, 2));
}

TEST_F(PanelSceneTest, AnOverlayLocksTheLevelWhileItIsShown) {
  std::vector<bool> locks;
  // OnSuccessTouch is a static member shared by the tests of this process, so the subscription is
  // held in a local object beside the list it writes to.
  engine::Subscription<bool> lock{GameManager::OnSuccessTouch, [&](bool locked) { locks.push_back(locked); }};
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  EXPECT_TRUE(locks.empty()) << "the heads-up panel leaves the level playable";
  ui->ShowUiPanel(GameScenes::SettingsPanel, false);
  ASSERT_TRUE(Shown(GameScenes::SettingsPanel));
  ui->HidePanel(GameScenes::SettingsPanel);
  // No frame is stepped after HidePanel, so the unlock has to be sent within that call and not
  // when the closing animation ends. The exact list also rules out repeated locks.
  EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

TEST_F(PanelSceneTest, ACoveredButtonDoesNotReact) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  // The position is taken while the game panel is alone, and the tap goes there later whatever
  // lies on top.
  const glm::vec2 gear = CentreOf(GameScenes::GamePanel, "GamePanel/Dummy/Top/Settings");
  ui->ShowUiPanel(GameScenes::RateUsPanel, false);
  ASSERT_TRUE(Shown(GameScenes::RateUsPanel));
  Tap(gear);  // the rate-us shade lies over the game panel's gear
  // These frames give a wrongly delivered click time to open the settings panel; checking at once
  // could miss it.
  engine.StepFrames(10);
  EXPECT_FALSE(ui->IsOpened(GameScenes::SettingsPanel));
}

// An overlay opened from a bottom button slides the buttons away; closing it must bring them back to
// where they were, not leave them half off the screen.
struct OverlayCase {
  // overlay is the scene's name, close the path of its close button inside that scene, and open
  // the GamePanel method that a click on the bottom button runs.
  std::string overlay, close;
  void (GamePanel::*open)();
};
// GoogleTest finds this overload by argument-dependent lookup and prints the overlay's name for a
// failing case instead of the struct's raw bytes.
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.overlay; }

// PanelSceneTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BottomButtonsAfterOverlayTest : public PanelSceneTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(BottomButtonsAfterOverlayTest, StandWhereTheyWereOnceTheOverlayCloses) {
  const OverlayCase& c = GetParam();
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  // The reference position must be one at rest, since everything after the overlay closes is
  // compared with it.
  engine.StepFrames(30);
  const glm::vec2 before = CentreOf(GameScenes::GamePanel, "GamePanel/Dummy/Bottom/Buttons");
  auto* panel = engine::GameObject::FindObjectOfType<GamePanel>();
  ASSERT_NE(panel, nullptr);
  (panel->*c.open)();  // as the button's click does
  ASSERT_TRUE(Shown(c.overlay));
  Tap(CentreOf(c.overlay, c.close));
  ASSERT_TRUE(engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(c.overlay); }, 3));
  engine.StepFrames(60);  // the heads-up objects have faded back in
  const glm::vec2 after = CentreOf(GameScenes::GamePanel, "GamePanel/Dummy/Bottom/Buttons");
  // Half a unit allows for rounding at the end of a movement but not for buttons stopped part of
  // the way.
  EXPECT_NEAR(after.x, before.x, 0.5f);
  EXPECT_NEAR(after.y, before.y, 0.5f);
}

// An overlay opened by another bottom button needs its own entry here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Overlays, BottomButtonsAfterOverlayTest,
    ::testing::Values(OverlayCase{GameScenes::CustomizePanel, "CustomizePanel/Dummy/Content/Sheet/Close",
                                  &GamePanel::CustomizeButtonClick},
                      OverlayCase{GameScenes::SimpleCollectionPanel, "SimpleCollectionPanel/Dummy/Content/Card/Close",
                                  &GamePanel::SimpleCollectionButtonClick}));

// A tall phone is narrower than the layout's reference in canvas units: every card must still fit
// between the screen's sides.
class TallPhonePanelTest : public PanelSceneTest {
 protected:
  // 1080 / 2340 is about 0.46, against about 0.56 for the default 1080 x 1920.
  TallPhonePanelTest() : PanelSceneTest(1080, 2340) {}
};

TEST_F(TallPhonePanelTest, EveryCardFitsTheWidthOfTheScreen) {
  LevelHallFameItem step;
  step.m_rankReward.m_nameRank = "Rank";
  for (const std::string& name : GameScenes::cachedSceneNames) {
    BonusPanelData record;
    record.isOpened = true;
    record.levelHallFameItem = &step;
    // Every panel gets the record here, whether or not it reads it.
    ui->SetData(record);
    ui->ShowUiPanel(name, true);
    ASSERT_TRUE(Shown(name)) << name;
    engine::GameObject* card = engine.Scenes().GetSceneByName(name)->Find(name + "/Dummy/Content/Card");
    // Panels without a Card object at this path have nothing to measure and are passed over.
    if (!card) continue;
    const auto rect = engine::ui::RectTransform::Of(*card).WorldRect();
    EXPECT_GE(rect.x, 0.0f) << name;
    // 1080 is the width given to the constructor. A card at x = 40 that is 1000 wide ends at 1040
    // and fits.
    EXPECT_LE(rect.x + rect.width, 1080.0f) << name;
  }
}

// A tablet's screen is short for its width: the overlays' cards still stand between the heads-up
// rows of the game panel behind them, so no card lies over a button or the tutorial's pill.
class TabletPanelTest : public PanelSceneTest {
 protected:
  TabletPanelTest() : PanelSceneTest(1536, 2048) {}
  // Two rectangles are apart if they are separated along at least one axis. Touching edges count
  // as apart: if a ends at y = 100 and b starts at y = 100, the result is true.
  static bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
  }
};

TEST_F(TabletPanelTest, TheOverlaysCardsLeaveTheHeadsUpRowsFree) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  engine::Scene* game = engine.Scenes().GetSceneByName(GameScenes::GamePanel);
  // Both rows are measured once, before an overlay can slide anything away, so each card is
  // compared with the rows in their resting places.
  const engine::Rect top = engine::ui::RectTransform::Of(*game->Find("GamePanel/Dummy/Top")).WorldRect();
  const engine::Rect bottom = engine::ui::RectTransform::Of(*game->Find("GamePanel/Dummy/Bottom")).WorldRect();
  for (const char* name : {GameScenes::SettingsPanel, GameScenes::ProgressWithRanksAndSimplesPanel,
                           GameScenes::SimpleCollectionPanel, GameScenes::ProgressWithRanksPanel,
                           GameScenes::RankCollectionPanel, GameScenes::RateUsPanel}) {
    ui->ShowUiPanel(name, false);
    ASSERT_TRUE(Shown(name)) << name;
    engine::GameObject* card = engine.Scenes().GetSceneByName(name)->Find(std::string(name) + "/Dummy/Content/Card");
    ASSERT_NE(card, nullptr) << name;
    const engine::Rect rect = engine::ui::RectTransform::Of(*card).WorldRect();
    EXPECT_TRUE(Apart(rect, top)) << name << " covers the top row";
    EXPECT_TRUE(Apart(rect, bottom)) << name << " covers the bottom row";
    // The overlay is hidden and fully unloaded before the next one is shown, so each card is
    // measured with only the game panel behind it.
    ui->HidePanel(name);
    ASSERT_TRUE(engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(name); }, 3)) << name;
  }
}

// The tutorial's hints, as the game scene lays them out: each line keeps a quarter of the pill's
// height clear of its rounded ends.
TEST_F(PanelSceneTest, TheTutorialHintsKeepOffTheirPillsRoundedEnds) {
  std::ifstream in(engine.Assets().Root() / "Scenes" / "Game.json");
  const nlohmann::json game = nlohmann::json::parse(in);
  // Stays null if no top-level object bears the name, which the assertion after the search
  // catches.
  nlohmann::json tutorial;
  for (const nlohmann::json& object : game.at("objects"))
    if (object.value("name", "") == "Tutorial") tutorial = object;
  ASSERT_FALSE(tutorial.is_null());
  // only its layout is read here: the tutorial's own behaviour is the gameplay's
  const std::function<void(nlohmann::json&)> keepLayout = [&](nlohmann::json& object) {
    // Strips the object in place and then its children, down the whole tree. An object with no
    // components ends up with an empty array, because iterating over a null JSON value visits
    // nothing.
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& component : object["components"])
      if (component.value("type", "") == "RectTransform" || component.value("type", "") == "Canvas" ||
          component.value("type", "") == "Image" || component.value("type", "") == "Text")
        kept.push_back(component);
    object["components"] = kept;
    if (object.contains("children"))
      for (nlohmann::json& child : object["children"]) keepLayout(child);
  };
  keepLayout(tutorial);
  const std::string file = ::testing::TempDir() + "TutorialHints.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the scene is loaded from it.
  std::ofstream(file) << nlohmann::json{{"objects", {tutorial}}}.dump();
  engine.Scenes().RegisterFile("TutorialHints", file);
  engine::Scene* scene = engine.Scenes().LoadScene("TutorialHints", engine::LoadSceneMode::Additive);
  ASSERT_NE(scene, nullptr);
  engine.Step();
  for (const char* stage : {"First", "Second"}) {
    engine::GameObject* hint = scene->Find(std::string("Tutorial/") + stage + "/Hint");
    ASSERT_NE(hint, nullptr) << stage;
    const auto* text = hint->GetTransform().Find("Text")->GetGameObject().GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr) << stage;
    const engine::Rect pill = engine::ui::RectTransform::Of(*hint).GetRect();
    const engine::ui::TextLayout layout = text->Layout();
    // Without this, a hint with no text would pass, as the loop below would check nothing.
    ASSERT_FALSE(layout.Lines().empty()) << stage;
    // A quarter of the height on both sides makes half a height in all: a pill 400 wide and 80
    // high leaves 360 for a line, 20 clear at each end when it is centred.
    for (const auto& line : layout.Lines())
      EXPECT_LE(line.width, pill.width - pill.height / 2) << stage << ": a line runs into the pill's end";
  }
}

TEST_F(PanelSceneTest, AFaultInAPanelSceneNamesFileObjectAndFieldAndShowsNothing) {
  const std::string file = ::testing::TempDir() + "BrokenPanel.json";
  {
    // The enclosing block closes the stream, so the file is complete before it is registered and
    // read.
    std::ofstream out(file);
    // The deliberate fault is the word "high" as the value of a multiplier, set on a child so that
    // the reported path has more than one part.
    out << R"({"objects": [{"name": "BrokenPanel", "components": [{"type": "SettingsPanel"}],
      "children": [{"name": "Dummy", "components": [{"type": "SafeArea", "m_topNotSafeAreaMultiplier": "high"}]}]}]})";
  }
  engine.Scenes().RegisterFile("BrokenPanel", file);
  engine::LogCapture log;
  ui->ShowUiPanel("BrokenPanel", false);
  engine.StepFrames(10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BrokenPanel.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BrokenPanel/Dummy SafeArea.m_topNotSafeAreaMultiplier"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel 'BrokenPanel' is not shown"));
  EXPECT_FALSE(ui->IsOpened("BrokenPanel"));
  // The failed load must also end the loading state, or the panel would count as on its way for
  // good.
  EXPECT_FALSE(ui->IsLoading("BrokenPanel"));
}

}  // namespace

namespace {

// The shipped loading scene: its bar fills, and it is gone in the frame the game scene arrives.
TEST(LoadingSceneTest, TheLoadingScreenIsGoneByTheFirstFrameOfTheGame) {
  engine::Engine engine;
  engine::ui::RegisterUiTypes();
  RegisterScreensTypes();
  engine::LogCapture log;
  engine.Scenes().RegisterFile("Loading", (engine.Assets().Root() / "Scenes" / "Loading.json").string());
  // An empty scene stands in for the game, so a root canvas found after the switch can only belong
  // to the loading screen.
  engine.Scenes().Register("Game", [](engine::Scene&) {});
  engine.Scenes().LoadScene("Loading");
  auto* loading = engine::GameObject::FindObjectOfType<LoadingManager>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->LoadingBar);
  bool ready = false;
  // Both hooks are replaced before the first frame is stepped, and they share the ready flag, so
  // the test alone decides when loading may finish.
  loading->isSdkReady = [&] { return ready; };
  loading->sdkReadyProgress = [&] { return ready ? 1.0f : 0.5f; };
  engine.StepFrames(3);
  // The reported progress of 0.5 puts the bar at half of that, 0.25, while the SDK is not ready.
  EXPECT_NEAR(loading->LoadingBar->Value(), 0.25f, 1e-4);
  EXPECT_FALSE(engine::ui::Canvas::ActiveRootCanvases().empty());
  ready = true;
  // The wait ends in the frame where the game scene is found, and no further frame runs before the
  // canvas check, so a loading screen that lingers for even one frame fails.
  ASSERT_TRUE(engine.StepUntil([&] { return engine.Scenes().GetSceneByName("Game") != nullptr; }, 2));
  EXPECT_TRUE(engine::ui::Canvas::ActiveRootCanvases().empty()) << "the loading screen is still drawn";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
