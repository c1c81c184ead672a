/*
 * Runs tweens on UI components frame by frame and checks the end values, the bookkeeping in Tweens
 * and what happens when the target is destroyed. A last test drops the fixture's injected pointer
 * and clicks a button through the engine's own input instead.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui::test {
namespace {

class UiTweensTest : public UiFixture {
 protected:
  Image* image = MakeImage("image", nullptr, {0, 0}, {100, 100});
  // Must stay below image, which its initialiser dereferences.
  RectTransform& rect = image->GetRectTransform();
};

TEST_F(UiTweensTest, RectangleTweensReachTheirEndAndAreFoundThroughTheTransform) {
  UiTweens::AnchorPos(rect, {100, -50}, 0.5f);
  UiTweens::SizeDelta(rect, {300, 200}, 0.5f);
  EXPECT_EQ(Tweens::TweensOf(rect.GetTransform()).size(), 2u);
  // 40 frames have to outlast the 0.5 second tweens, which holds for frames of 12.5 ms or longer.
  // Finished tweens must also leave the list.
  engine.StepFrames(40);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(100, -50));
  EXPECT_EQ(rect.SizeDelta(), glm::vec2(300, 200));
  EXPECT_TRUE(Tweens::TweensOf(rect.GetTransform()).empty());
}

TEST_F(UiTweensTest, SnappedMoveStaysOnWholeUnits) {
  UiTweens::AnchorPosY(rect, 10, 1, true);
  for (int i = 0; i < 30; ++i) {
    // Each frame on the way from 0 to 10 is checked, because an unsnapped move would show
    // fractions only between its ends.
    engine.Step();
    const float y = rect.AnchoredPosition().y;
    EXPECT_EQ(y, std::nearbyint(y));
  }
}

TEST_F(UiTweensTest, FadesAndColoursTargetTheirComponent) {
  auto* group = image->GetGameObject().AddComponent<CanvasGroup>();
  UiTweens::Fade(*group, 0, 0.25f);
  UiTweens::ColorTo(*image, {1, 0, 0, 1}, 0.25f);
  EXPECT_TRUE(Tweens::IsTweening(*group));
  EXPECT_TRUE(Tweens::IsTweening(*image));
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(UiTweensTest, TweenOfADestroyedObjectEndsQuietly) {
  UiTweens::AnchorPos(rect, {100, 0}, 1);
  // One frame runs first, so the object is destroyed while its tween is under way.
  engine.Step();
  GameObject::Destroy(&image->GetGameObject());
  engine.StepFrames(90);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

class InputPointerTest : public UiFixture {};

TEST_F(InputPointerTest, WithoutASourceTheEventSystemReadsTheEnginesPointer) {
  events->SetPointerSource(nullptr);
  auto* button = MakeImage("button", nullptr, {0, 0}, {200, 200})->GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Subscribe([&] { ++clicks; });
  // The press is injected before the step, so that this frame's event handling sees it.
  Input::Injector().PointerDown(kCentre);
  engine.Step();
  EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
  Input::Injector().PointerUp(kCentre);
  engine.Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui::test
