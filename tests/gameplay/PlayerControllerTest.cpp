/*
 * Plays a generated two-part level through simulated presses, drags and releases, and checks what
 * becomes of a tray part: picked up, lit over its zone, snapped in or sent back, and finally
 * popped. Screen points come from projecting world positions, so they hold only for where a part
 * stands at that moment. Placement and return run as tweens, so a test steps the engine between a
 * release and its checks on the resting state. The interface tests lay a canvas over the same
 * points to show that a press there never reaches the level.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/LevelZone.h"
#include "gameplay/ZoneItem.h"

namespace {

class PlayerControllerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Two columns by one row give two parts, and two bubbles per side give four on each, so 2 x 4
    // = 8 bubbles, the pop count the last test expects.
    Generate({.columns = 2, .rows = 1, .bubblesPerSide = 2});
    Settle();
  }
  ContainerPopIt& First() { return *Parts()[0]; }
  glm::vec2 At(const ContainerPopIt& part) const { return ScreenOf(part.GetTransform().Position()); }
  // Goes through the part's own zone to the first renderer of its first item. The result is
  // compared by pointer with the select and deselect materials, so the zone must share those
  // materials and not hold copies.
  const std::shared_ptr<engine::Material>& ZoneMaterial(ContainerPopIt& part) {
    return part.Zone()->ZoneItems().front()->MeshRenderers().front()->SharedMaterial();
  }
  // The result is dereferenced at once, so the current level must have a LevelZone in its
  // hierarchy.
  LevelZone& Zones() { return *manager->CurrentLevel()->GetGameObject().GetComponentInChildren<LevelZone>(); }
};

// The press alone makes the part the target. The drag then moves it, and lighting the zone depends
// on where the part is now, not on where it has been.
TEST_F(PlayerControllerTest, DraggedPartFollowsThePointerLiftedAndLightsItsOwnZone) {
  ContainerPopIt& part = First();
  const glm::vec2 from = At(part);
  Press(from);
  EXPECT_EQ(controller->TargetObject(), &part.GetTransform());
  const glm::vec2 over = ScreenOf(part.FinishPosition());
  DragTo(from, over);
  const glm::vec3 position = part.GetTransform().Position();
  EXPECT_NEAR(position.x, part.FinishPosition().x, 1e-3);
  EXPECT_NEAR(position.y, part.FinishPosition().y, 1e-3);
  // The lift runs along negative z, while x and y still match the finish position: the part stays
  // under the pointer in the plane even though it is raised.
  EXPECT_NEAR(position.z, -PlayerController::kLift, 1e-3);
  EXPECT_TRUE(controller->IsSelect());
  EXPECT_EQ(ZoneMaterial(part), Zones().m_matSelectZone);
  // Going back to the start must undo the selection, so the zone returns to its unselected
  // material while the part is still held.
  DragTo(over, from);
  EXPECT_FALSE(controller->IsSelect());
  EXPECT_EQ(ZoneMaterial(part), Zones().m_matDeSelectZone);
}

// The release marks the part as used and drops the target at once; the merge event follows when
// the snap is done, so the two are checked on either side of the wait.
TEST_F(PlayerControllerTest, ReleaseOverTheZoneSnapsAndCountsThePlacement) {
  ContainerPopIt& part = First();
  // Attached before the gesture so that a merge raised at any point of it is counted.
  Counter<ContainerPopIt&, bool> merges(PlayerController::OnCompleteMerge);
  const glm::vec2 from = At(part);
  Press(from);
  DragTo(from, ScreenOf(part.FinishPosition()));
  Release(ScreenOf(part.FinishPosition()));
  EXPECT_TRUE(part.IsUse());
  EXPECT_EQ(controller->TargetObject(), nullptr);
  // Stops at the first merge; the extra 0.05 s leaves room for the frame in which the snap ends.
  engine.StepUntil([&] { return merges.count > 0; }, PlayerController::kSnapTime + 0.05);
  EXPECT_EQ(merges.count, 1);
  // Compared exactly, not within a tolerance: the snap has to finish on the target value itself.
  EXPECT_EQ(part.GetTransform().Position(), part.FinishPosition());
  EXPECT_EQ(manager->CurrentLevel()->CurrentStateZone(), 1);
  // Only one of the two parts is placed, so the puzzle must still be open.
  EXPECT_FALSE(controller->IsEndCollectablePuzzle());
}

TEST_F(PlayerControllerTest, ShortDropFliesBackAndLandsAtTrayScale) {
  ContainerPopIt& part = First();
  const glm::vec2 from = At(part);
  Press(from);
  DragTo(from, from + glm::vec2(0, 60));  // over nothing
  Release(from + glm::vec2(0, 60));
  EXPECT_FALSE(part.IsUse());
  // The predicate never holds, so the engine runs for the full time, long enough for the flight
  // home to end.
  engine.StepUntil([] { return false; }, PlayerController::kReturnTime + 0.05);
  EXPECT_NEAR(glm::distance(part.GetTransform().Position(), part.StartPosition()), 0, 1e-4);
  engine.StepUntil([] { return false; }, 0.8);  // the landing wobble
  EXPECT_EQ(part.GetTransform().LocalScale(), glm::vec3(SampleLevel::kTrayScale));
}

TEST_F(PlayerControllerTest, ShortDropLandsAtItsOwnSmallerTrayScaleNotTheUsualOne) {
  // Levels framed for a short phone keep their tray parts small; one dropped short must not come
  // back larger and reach over the frame.
  ContainerPopIt& part = First();
  const glm::vec3 small(0.55f);
  // The start transform is the pose a return has to restore. The live scale is set to match, so
  // the part begins the drag as it would lie in the tray.
  part.SetStartTransform(part.StartPosition(), part.StartRotation(), small);
  part.GetTransform().SetLocalScale(small);
  const glm::vec2 from = At(part);
  Press(from);
  DragTo(from, from + glm::vec2(0, 60));
  Release(from + glm::vec2(0, 60));
  // One wait covers both the flight and the 0.8 s landing wobble, because only the resting pose is
  // checked here.
  engine.StepUntil([] { return false; }, PlayerController::kReturnTime + 0.8);
  EXPECT_NEAR(glm::distance(part.GetTransform().Position(), part.StartPosition()), 0, 1e-4);
  EXPECT_EQ(part.GetTransform().LocalScale(), small);
}

// Another part is no valid target: the held part goes home just as from an empty spot, and the
// return is already active right after the release.
TEST_F(PlayerControllerTest, ReleaseOverAnotherPartSendsItBack) {
  ContainerPopIt& part = First();
  ContainerPopIt& other = *Parts()[1];
  const glm::vec2 from = At(part);
  Press(from);
  DragTo(from, At(other));
  Release(At(other));
  EXPECT_FALSE(part.IsUse());
  EXPECT_TRUE(controller->ReturnSequence().IsActive());
  engine.StepUntil([] { return false; }, 1.2);
  EXPECT_NEAR(glm::distance(part.GetTransform().Position(), part.StartPosition()), 0, 1e-4);
  EXPECT_EQ(part.GetTransform().LocalScale(), glm::vec3(SampleLevel::kTrayScale));
}

// Grabbing a part in flight must stop the return sequence, or the tween and the pointer would both
// move it. The same part is then placed normally to show that no trace of the return remains.
TEST_F(PlayerControllerTest, PressingAPartFlyingBackStopsItWhereItIs) {
  ContainerPopIt& part = First();
  const glm::vec2 from = At(part);
  const glm::vec2 away = from + glm::vec2(0, 150);
  Press(from);
  DragTo(from, away);
  Release(away);
  engine.StepFrames(7);  // about half way home
  const glm::vec3 midway = part.GetTransform().Position();
  // These two guards make sure the part really is between its ends; if it were already home, the
  // press below would prove nothing about interrupting a return.
  ASSERT_GT(glm::distance(midway, part.StartPosition()), 0.05f);
  ASSERT_TRUE(controller->ReturnSequence().IsActive());
  // Projected from the midway position, since the part is no longer under the point where it was
  // released.
  const glm::vec2 grab = ScreenOf(midway);
  Press(grab);
  EXPECT_FALSE(controller->ReturnSequence().IsActive());
  EXPECT_EQ(controller->TargetObject(), &part.GetTransform());
  const glm::vec2 to = ScreenOf(part.FinishPosition());
  DragTo(grab, to);
  Release(to);
  // Here the counter only ends the wait early; the checks that follow look at the part itself.
  Counter<ContainerPopIt&, bool> merges(PlayerController::OnCompleteMerge);
  engine.StepUntil([&] { return merges.count > 0; }, 0.3);
  EXPECT_TRUE(part.IsUse());
  EXPECT_EQ(part.GetTransform().Position(), part.FinishPosition());
}

TEST_F(PlayerControllerTest, PressOnTheInterfaceNeitherPicksNorPopsUntilReleased) {
  ContainerPopIt& part = First();
  const glm::vec2 at = At(part);
  engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  auto* raycaster = canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
  engine::GameObject* button = engine::GameObject::Create("Button", &canvasObject->GetTransform());
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*button);
  // With both anchors at the same corner, the anchored position counts from there, so the part's
  // screen point can be used directly and the 80 by 80 button is centred over the part.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSizeDelta({80, 80});
  rect.SetAnchoredPosition(at);
  button->AddComponent<engine::ui::Image>();
  canvas->Refresh();
  controller->OnInitGraphicRaycaster(raycaster);
  ASSERT_TRUE([&] { Press(at); return controller->StartFromRaycast(); }());
  EXPECT_EQ(controller->TargetObject(), nullptr);
  // The drag ends over the zone on purpose: a gesture that began on the interface stays ignored
  // even after the pointer has left the button.
  DragTo(at, ScreenOf(part.FinishPosition()));
  Release(ScreenOf(part.FinishPosition()));
  // The flag lasts only as long as the press, so the release has to clear it for the next gesture.
  EXPECT_FALSE(controller->StartFromRaycast());
  EXPECT_FALSE(part.IsUse());
  controller->OnHidePanel();  // the panel is gone: the same press picks the part
  canvasObject->SetActive(false);
  Press(at);
  EXPECT_EQ(controller->TargetObject(), &part.GetTransform());
}

// An ad or a dialog over the level is not the game panel, and still takes the press.
TEST_F(PlayerControllerTest, AnyInterfaceOverTheLevelTakesThePress) {
  ContainerPopIt& part = First();
  const glm::vec2 at = At(part);
  engine::GameObject* cover = engine::GameObject::Create("Cover");
  cover->AddComponent<engine::ui::Canvas>();
  // Unlike in the test before, this raycaster is never handed to the controller, so the press must
  // be blocked without that registration.
  cover->AddComponent<engine::ui::GraphicRaycaster>();
  engine::GameObject* panel = engine::GameObject::Create("Panel", &cover->GetTransform());
  // Anchors from 0 to 1 with a zero size delta stretch the panel over the whole canvas, so it
  // covers the part wherever that is.
  engine::ui::RectTransform::Of(*panel).SetAnchors({0, 0}, {1, 1});
  engine::ui::RectTransform::Of(*panel).SetSizeDelta({0, 0});
  panel->AddComponent<engine::ui::Image>();
  const glm::vec3 before = part.GetTransform().Position();
  Press(at);
  EXPECT_TRUE(controller->StartFromRaycast());
  DragTo(at, ScreenOf(part.FinishPosition()));
  Release(ScreenOf(part.FinishPosition()));
  EXPECT_FALSE(part.IsUse());
  EXPECT_EQ(part.GetTransform().Position(), before);
}

// The lock holds back both moves and releases. The part keeps its place and remains the target, so
// after the unlock the next press moves it again.
TEST_F(PlayerControllerTest, LockedTouchFreezesADragUntilUnlocked) {
  ContainerPopIt& part = First();
  const glm::vec2 from = At(part);
  Press(from);
  MoveTo(from + glm::vec2(20, 20));
  GameManager::OnSuccessTouch.Raise(true);  // what the game manager's LockTouch raises
  const glm::vec3 frozen = part.GetTransform().Position();
  DragTo(from + glm::vec2(20, 20), from + glm::vec2(120, 80));
  EXPECT_EQ(part.GetTransform().Position(), frozen);
  Release(from + glm::vec2(120, 80));
  EXPECT_EQ(controller->TargetObject(), &part.GetTransform());  // the release went unheard
  GameManager::OnSuccessTouch.Raise(false);
  Press(from + glm::vec2(120, 80));
  EXPECT_NE(part.GetTransform().Position(), frozen);
}

// Placing both parts fills the merge list but pops nothing; popping needs a gesture of its own
// after the final pulse.
TEST_F(PlayerControllerTest, LastPlacementStopsTheGestureThenASwipePopsEveryBubble) {
  Counter<> ended(LevelController::OnEndLevel);
  Place(*Parts()[0]);
  Place(*Parts()[1]);
  EXPECT_TRUE(controller->IsEndCollectablePuzzle());
  EXPECT_EQ(manager->CurrentLevel()->ListMerge().size(), 2u);
  for (PopItItem* bubble : Bubbles()) ASSERT_FALSE(bubble->IsUse());
  engine.StepUntil([] { return false; }, 1.0);  // the final pulse of the toy
  const std::vector<PopItItem*> bubbles = Bubbles();
  Press(ScreenOf(bubbles.front()->GetTransform().Position()));
  // One press visits the centre of each bubble without a release in between, so a bubble has to
  // pop from being passed over, not only from being pressed.
  for (PopItItem* bubble : bubbles) MoveTo(ScreenOf(bubble->GetTransform().Position()));
  Release(ScreenOf(bubbles.back()->GetTransform().Position()));
  for (PopItItem* bubble : bubbles) EXPECT_TRUE(bubble->IsUse());
  // The level ends some time after the last pop, so the test waits up to a second and then checks
  // that the event came exactly once.
  engine.StepUntil([&] { return ended.count > 0; }, 1.0);
  EXPECT_EQ(ended.count, 1);
  EXPECT_EQ(player->GetCountPop(TypeCountPop::PopIt), 8);
}

}  // namespace
