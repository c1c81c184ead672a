/*
 * Drives a slider through its setters and through an injected pointer, then reads the result from
 * the value, the fill's world rectangle and a list of change notifications. The fixture wires
 * slider, bar and fill together before each test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine::ui::test {
namespace {

// A 400x40 bar in the middle of the screen, with a fill rectangle that stretches with the value.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    slider = bar->GetGameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->OnValueChanged().Subscribe([this](float v) { changes.push_back(v); });
  }
  // Member initialisers run in declaration order before the constructor body, so bar must stay
  // above fill, which uses it as parent.
  Image* bar = MakeImage("bar", nullptr, {0, 0}, {400, 40});
  RectTransform* fill = MakeRect("fill", &bar->GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndShownByTheFill) {
  slider->SetValue(0.25f);
  EXPECT_EQ(fill->WorldRect(), (Rect{340, 940, 100, 40}));
  slider->SetValue(7);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(fill->WorldRect(), (Rect{540, 940, 200, 40}));
}

TEST_F(SliderTest, WholeNumbersRoundWithinTheRange) {
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnlessNotInteractable) {
  // The bar spans x 340 to 740, so 440 is (440 - 340) / 400 = 0.25 and 640 is 0.75.
  Down({440, 960});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
  DragTo({640, 960}, 4);
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
  Up({640, 960});
  slider->SetInteractable(false);
  Tap({340, 960});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
}

}  // namespace
}  // namespace engine::ui::test
