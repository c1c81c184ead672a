#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

TEST(SliderTest, TheFillFollowsTheValueWithinTheRange) {
  Engine engine;
  GameObject* bar = GameObject::Create("Bar");
  bar->AddComponent<RectTransform>();
  GameObject* fillObject = GameObject::Create("Fill", &bar->GetTransform());
  auto* fill = fillObject->AddComponent<RectTransform>();
  fill->SetAnchors({0, 0.2f}, {1, 0.8f});
  auto* slider = bar->AddComponent<Slider>();
  slider->SetFillRect(fill);
  const struct {
    float set, value, right;
  } cases[] = {{0.3f, 0.3f, 0.3f}, {-1, 0, 0}, {2, 1, 1}};
  for (const auto& c : cases) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, c.right);
    EXPECT_FLOAT_EQ(fill->AnchorMax().y, 0.8f);
  }
  slider->SetRange(10, 20);
  slider->SetValue(15);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
}

}  // namespace
}  // namespace engine::ui
