/*
 * Exercises the panel manager from request to unload, together with the scene names it is given
 * and the handler that joins hide and show animations. The fixture's panels record their loads,
 * inits, shows and deinits, so the tests can tell a skipped step from a repeated one. A request
 * changes some state at once and the rest over later frames, so checks placed before Settle pin
 * the immediate part and checks after it the outcome. Animations held open by a listener stand for
 * hides that take time.
 */
#include <gtest/gtest.h>

#include "tests/ui_framework/PanelFixture.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/UiAnimEventHandler.h"

namespace ui_test {
namespace {

using Vantorel::Core::Ui::AnimTypeEvent;
using Vantorel::Core::Ui::UiAnimEventHandler;

// Both the order of the list and its agreement with the constants are fixed here, so inserting a
// name in the middle breaks the checks on the later indexes.
TEST(GameScenesTest, SixteenNamesInOrderAreAlsoTheConstants) {
  ASSERT_EQ(GameScenes::cachedSceneNames.size(), 16u);
  EXPECT_EQ(GameScenes::cachedSceneNames[0], GameScenes::GamePanel);
  EXPECT_EQ(GameScenes::cachedSceneNames[2], "SettingsPanel");
  EXPECT_EQ(GameScenes::cachedSceneNames[11], GameScenes::NetworkErrorPanel);
  EXPECT_EQ(GameScenes::cachedSceneNames[15], "SaveSimpleWithRankPanel");
}

// The join: the callback runs once, when the last listener that announced itself has ended.
TEST(UiAnimEventHandlerTest, JoinWaitsForEveryAnnouncedListenerAndRunsOnce) {
  AnimTypeEvent event;
  PlayState held;
  event.AddListener([](AnimType, const PlayState& p) { p(1), p(-1); });  // ends before the raise returns
  // This listener keeps its reporter so that the test can end it later. The running count goes 1,
  // 0, 1 during the raise, and the first zero must not complete the join because this listener has
  // not been called yet. Only held(-1) brings the final zero.
  event.AddListener([&](AnimType, const PlayState& p) { p(1), held = p; });
  event.AddListener([](AnimType, const PlayState&) {});  // announces nothing
  int calls = 0;
  UiAnimEventHandler::Invoke(&event, AnimType::Hide, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  held(-1);
  EXPECT_EQ(calls, 1);
  held(1), held(-1);  // a late report after the join has completed changes nothing
  EXPECT_EQ(calls, 1);
}

// With nothing to wait for, the callback runs before Invoke returns, and a null event counts as
// one without listeners. Hiding a panel that has no animation relies on this.
TEST(UiAnimEventHandlerTest, NoListenerOrNoEventCompletesAtOnce) {
  AnimTypeEvent event;
  int calls = 0;
  UiAnimEventHandler::Invoke(&event, AnimType::Show, [&] { ++calls; });
  UiAnimEventHandler::Invoke(nullptr, AnimType::Show, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

using UiManagerTest = PanelFixture;

// CurrentPanel names the requested panel immediately, while IsOpened and the panel's own show are
// checked once the scene has loaded.
TEST_F(UiManagerTest, ShowLoadsTheSceneAdditivelyAndShowsThePanel) {
  AddPanel("A");
  ui->ShowUiPanel("A", false);
  EXPECT_EQ(ui->CurrentPanel(), "A");  // at once, before the load
  EXPECT_TRUE(ui->IsLoading("A"));
  Settle();
  EXPECT_TRUE(ui->IsOpened("A"));
  EXPECT_EQ(ui->UiPanelType(), "A");
  EXPECT_EQ(records["A"].shows, 1);
  EXPECT_TRUE(Panel("A")->m_dummy->ActiveSelf());
  EXPECT_EQ(records["A"].overlays, std::vector<std::string>{""});
}

// The second request arrives while the first is still loading and has to join it, causing neither
// another load nor another show.
TEST_F(UiManagerTest, DoubleShowWhileLoadingLoadsOnceAndShowsOnce) {
  AddPanel("A");
  ui->ShowUiPanel("A", false);
  ui->ShowUiPanel("A", false);
  Settle();
  EXPECT_EQ(records["A"].loads, 1);
  EXPECT_EQ(records["A"].shows, 1);
  EXPECT_EQ(ui->ShownPanels().size(), 1u);
}

// Y is already loading when X asks for the others to be unloaded. Its load runs on to the init,
// then the scene is dropped without a show.
TEST_F(UiManagerTest, ShowWithUnloadWhileAnotherLoadsUnloadsItUnshown) {
  AddPanel("Y");
  AddPanel("X");
  ui->ShowUiPanel("Y", false);
  ui->ShowUiPanel("X", true);
  Settle();
  EXPECT_EQ(records["Y"].inits, 1);
  EXPECT_EQ(records["Y"].shows, 0);
  EXPECT_FALSE(SceneLoaded("Y"));
  EXPECT_FALSE(ui->IsInited("Y"));
  EXPECT_TRUE(ui->IsOpened("X"));
}

TEST_F(UiManagerTest, ShowWithUnloadHidesEveryShownPanelAndRaisesCloseForEach) {
  AddPanel("A");
  AddPanel("B");
  AddPanel("C");
  ui->ShowUiPanel("A", false);
  Settle();
  ui->ShowUiPanel("B", false);
  Settle();
  std::vector<std::string> closed;
  // Subscribed only after A and B are up, so the list holds just the closes caused by showing C,
  // in the order in which the panels were shown.
  ui->OnPanelClose.Subscribe([&](const std::string& name) { closed.push_back(name); });
  ui->ShowUiPanel("C", true);
  Settle();
  EXPECT_EQ(closed, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(SceneLoaded("A"));
  EXPECT_FALSE(SceneLoaded("B"));
  EXPECT_EQ(ui->ShownPanels().size(), 1u);
  // B was current and is hidden by this show: the new panel's previous overlay is empty
  EXPECT_EQ(records["C"].overlays, std::vector<std::string>{""});
  EXPECT_EQ(records["A"].overlays, (std::vector<std::string>{"", "B"}));
}

// The checks follow HidePanel without any frame between, so this bookkeeping happens inside the
// call. UiPanelType is cleared, CurrentPanel moves to a panel that is still shown, and LastPanel
// remembers the one just hidden.
TEST_F(UiManagerTest, HidingTheCurrentPanelFallsBackToTheFirstShown) {
  AddPanel("A");
  AddPanel("B");
  ui->ShowUiPanel("A", false);
  Settle();
  ui->ShowUiPanel("B", false);
  Settle();
  ui->HidePanel("B");
  EXPECT_EQ(ui->UiPanelType(), "");
  EXPECT_EQ(ui->CurrentPanel(), "A");
  EXPECT_EQ(ui->LastPanel(), "B");
  ui->HidePanel("A");
  EXPECT_EQ(ui->CurrentPanel(), "A");  // none shown: it keeps its value
}

// Without a listener the animation join completes at once, so the deinit and the switching off of
// m_dummy are visible before any frame runs. Removing the scene itself still takes frames.
TEST_F(UiManagerTest, HideWithoutListenersUnloadsInTheSameFrame) {
  AddPanel("A");
  ui->ShowUiPanel("A", false);
  Settle();
  ui->HidePanel("A");
  EXPECT_EQ(records["A"].deinits, 1);  // the unload has started
  EXPECT_FALSE(Panel("A")->m_dummy->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(SceneLoaded("A"));
  EXPECT_FALSE(ui->IsInited("A"));
  EXPECT_FALSE(ui->IsHiding("A"));
}

// The refused show is dropped, not queued: once the animation finishes, the panel is unloaded and
// stays that way.
TEST_F(UiManagerTest, HideWaitsForItsAnimationAndRefusesShowsMeanwhile) {
  HeldAnimation hide;
  AddPanel("A", [&](RecordingPanel& p) { hide.Listen(p, AnimType::Hide); });
  ui->ShowUiPanel("A", false);
  Settle();
  ui->HidePanel("A");
  Settle();
  EXPECT_TRUE(SceneLoaded("A"));
  EXPECT_TRUE(ui->IsHiding("A"));
  ui->ShowUiPanel("A", false);  // ignored while the hide is under way
  Settle();
  EXPECT_EQ(records["A"].shows, 1);
  hide.Finish();
  Settle();
  EXPECT_FALSE(SceneLoaded("A"));
  EXPECT_FALSE(ui->IsHiding("A"));
}

TEST_F(UiManagerTest, HideThatNeverEndsIsReportedOnceAfterTenSecondsAndStaysLoaded) {
  engine::LogCapture log;
  HeldAnimation hide;
  AddPanel("A", [&](RecordingPanel& p) { hide.Listen(p, AnimType::Hide); });
  ui->ShowUiPanel("A", false);
  Settle();
  ui->HidePanel("A");
  // The condition is never true, so stepping runs to its time limit. This limit stays just below
  // the ten seconds after which the report is due, and the next one goes beyond it.
  engine.StepUntil([] { return false; }, 9.5);
  EXPECT_FALSE(log.Contains("is still hiding"));
  engine.StepUntil([] { return false; }, 11);
  // Counts the matching lines instead of only looking for one, because a report repeated every
  // frame would also contain the text.
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const engine::LogLine& l) { return l.text.find("'A' is still hiding") != std::string::npos; }),
            1);
  EXPECT_TRUE(SceneLoaded("A"));
  EXPECT_TRUE(Panel("A")->m_dummy->ActiveSelf());  // hidden only once its animation ends
}

// The held hide animation is never finished here, so a reload that waited for it would never reach
// the second load. Two loads, inits and shows prove a full second cycle, not a reuse of the old
// panel.
TEST_F(UiManagerTest, ReloadHidesWithoutWaitingUnloadsAndShowsAFreshPanel) {
  HeldAnimation hide;
  AddPanel("A", [&](RecordingPanel& p) { hide.Listen(p, AnimType::Hide); });
  ui->ShowUiPanel("A", false);
  Settle();
  ui->ReloadPanel("A", false);
  Settle();
  EXPECT_EQ(records["A"].loads, 2);
  EXPECT_EQ(records["A"].inits, 2);
  EXPECT_EQ(records["A"].shows, 2);
  EXPECT_TRUE(ui->IsOpened("A"));
  EXPECT_EQ(ui->UiPanelType(), "A");
}

TEST_F(UiManagerTest, ShowingTheCurrentPanelAgainDoesNothing) {
  AddPanel("A");
  ui->ShowUiPanel("A", false);
  Settle();
  ui->ShowUiPanel("A", false);
  Settle();
  EXPECT_EQ(records["A"].shows, 1);
}

struct LastPanelCase {
  const char* name;
  std::string before;  // the panel closed before the settings
  std::string expected;
};
// Lets a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const LastPanelCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class LastPanelTest : public PanelFixture, public ::testing::WithParamInterface<LastPanelCase> {};

// Hiding a panel normally makes it the last panel, as the Customize case shows with SettingsPanel.
// After the two collection panels, closing the settings leaves the earlier value in place.
TEST_P(LastPanelTest, ClosingTheSettingsKeepsACollectionAsLastPanel) {
  AddPanel(GetParam().before);
  AddPanel(GameScenes::SettingsPanel);
  ui->ShowUiPanel(GetParam().before, false);
  Settle();
  ui->HidePanel(GetParam().before);
  ui->ShowUiPanel(GameScenes::SettingsPanel, false);
  Settle();
  ui->HidePanel(GameScenes::SettingsPanel);
  EXPECT_EQ(ui->LastPanel(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastPanelTest,
    ::testing::Values(LastPanelCase{"SimpleCollection", "SimpleCollectionPanel", "SimpleCollectionPanel"},
                      LastPanelCase{"ProgressWithRanksAndSimples", "ProgressWithRanksAndSimplesPanel",
                                    "ProgressWithRanksAndSimplesPanel"},
                      LastPanelCase{"Customize", "CustomizePanel", "SettingsPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// The manager does not need to know the name: the close event is raised and LastPanel is set even
// though no such panel was shown.
TEST_F(UiManagerTest, HideOfAPanelNotShownStillRaisesClose) {
  std::vector<std::string> closed;
  ui->OnPanelClose.Subscribe([&](const std::string& name) { closed.push_back(name); });
  ui->HidePanel("Nothing");
  EXPECT_EQ(closed, std::vector<std::string>{"Nothing"});
  EXPECT_EQ(ui->LastPanel(), "Nothing");
}

// The error is logged during the call itself, before any frame, and the loading state is already
// clear when it returns.
TEST_F(UiManagerTest, APanelWithNoSceneIsNamedAndTheFlowGoesOn) {
  engine::LogCapture log;
  ui->ShowUiPanel("Missing", false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel 'Missing' cannot be shown"));
  EXPECT_FALSE(ui->IsLoading("Missing"));  // nothing polls for it
  Settle();
  EXPECT_TRUE(ui->ShownPanels().empty());
}

// Here the scene does load, and the failure appears only when its root objects are searched for a
// panel. The scene must then be unloaded again, or an empty scene would remain with nothing to
// hide it.
TEST_F(UiManagerTest, ASceneWithoutPanelComponentIsNamedAndUnloaded) {
  engine::LogCapture log;
  engine.Scenes().Register("Bare", [](engine::Scene& scene) { engine::GameObject::CreateIn("Root", scene); });
  ui->ShowUiPanel("Bare", false);
  Settle();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel scene 'Bare' has no root object with a panel component"));
  EXPECT_FALSE(ui->IsLoading("Bare"));
  EXPECT_FALSE(SceneLoaded("Bare"));
  EXPECT_TRUE(ui->ShownPanels().empty());
}

// One frame after each change of the flag is enough for the event system to follow, in both
// directions.
TEST_F(UiManagerTest, UiTouchesAreOffWhileAShownPanelAnimates) {
  AddPanel("A");
  ui->ShowUiPanel("A", false);
  Settle();
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  ASSERT_NE(events, nullptr);
  Panel("A")->animating = true;
  Frames(1);
  EXPECT_FALSE(events->Enabled());
  Panel("A")->animating = false;
  Frames(1);
  EXPECT_TRUE(events->Enabled());
}

}  // namespace
}  // namespace ui_test
