#include "tests/screens/ContentPanelFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GamePanel.h"
#include "screens/SimplePointsCounter.h"

namespace {

// The pops counter as the shipped game panel lays it out, with the hall of fame on.
class SimplePointsCounterTest : public ContentPanelFixture {
 protected:
  SimplePointsCounterTest() : ContentPanelFixture(GameScenes::GamePanel) { settings.isEnableHallFame = 1; }
  SimplePointsCounter* Open() {
    GamePanel* panel = ContentPanelFixture::Open<GamePanel>();
    return panel ? panel->simplePointsCounter.Get() : nullptr;
  }
};

// A bare number under the rank bar reads as a stray digit: a bubble beside it says what is counted.
TEST_F(SimplePointsCounterTest, ABubbleStandsBesideTheNumberAndComesAndGoesWithIt) {
  SimplePointsCounter* counter = Open();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->GetGameObject().ActiveInHierarchy());
  engine::ui::Image* bubble = counter->icon.Get();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(bubble->GetGameObject().ActiveInHierarchy());
  const engine::ui::Text& text = *counter->text;
  const engine::Rect number = text.GetRectTransform().WorldRect();
  const engine::Rect icon = bubble->GetRectTransform().WorldRect();
  EXPECT_LE(icon.XMax(), number.x) << "left of the digits";
  EXPECT_LT(number.x - icon.XMax(), icon.width) << "and close to them";

  counter->Hide(false);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(text.GetColor().a, 0);
  EXPECT_FLOAT_EQ(bubble->GetColor().a, 0) << "fades out with the number";
  counter->Show(true);
  EXPECT_FLOAT_EQ(bubble->GetColor().a, 1);
}

}  // namespace
