/*
 * Checks how SafeArea turns the safe rectangle of the app facts into anchors on the RectTransform
 * of its own object. Each case installs headless facts for a 1080 by 2340 screen, gives the object
 * authored anchors, and attaches the component before the object becomes active. Activation does
 * the work, so the anchors are read straight afterwards without stepping a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui_framework/SafeArea.h"

namespace ui_test {
namespace {

using Vantorel::Core::Ui::SafeArea;

struct SafeAreaCase {
  const char* name;
  engine::Rect safeArea;
  float topMultiplier;
  glm::vec2 anchorMin, anchorMax;
};
void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << c.name; }

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTest, AnchorsFollowTheScaledInsets) {
  const SafeAreaCase& c = GetParam();
  engine::Engine engine;
  auto facts = std::make_unique<engine::HeadlessAppFacts>();
  facts->width = 1080;
  facts->height = 2340;
  facts->safeArea = c.safeArea;
  engine.SetAppFacts(std::move(facts));
  engine::GameObject* object = engine::GameObject::Create("Content");
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*object);
  rect.SetAnchors({0.1f, 0.2f}, {0.3f, 0.4f});  // authored anchors, kept when nothing is covered
  object->SetActive(false);
  auto* area = object->AddComponent<SafeArea>();
  // The multiplier is set while the object is still inactive, because activation is the moment at
  // which the anchors are worked out.
  area->m_topNotSafeAreaMultiplier = c.topMultiplier;
  object->SetActive(true);
  EXPECT_NEAR(rect.AnchorMin().x, c.anchorMin.x, 1e-4);
  EXPECT_NEAR(rect.AnchorMin().y, c.anchorMin.y, 1e-4);
  EXPECT_NEAR(rect.AnchorMax().x, c.anchorMax.x, 1e-4);
  EXPECT_NEAR(rect.AnchorMax().y, c.anchorMax.y, 1e-4);
}

// In Notch the rectangle starts at 100 and is 2100 high, so its top edge is 2200 and 140 units
// above it are covered. Multiplier 0 ignores those 140, which puts the upper anchor at 1 while the
// lower one stays at 100/2340.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaTest,
    ::testing::Values(SafeAreaCase{"NoNotch", {0, 0, 1080, 2340}, 1, {0.1f, 0.2f}, {0.3f, 0.4f}},
                      SafeAreaCase{"Notch", {0, 100, 1080, 2100}, 1, {0, 100.f / 2340}, {1, 2200.f / 2340}},
                      SafeAreaCase{"NotchTopIgnored", {0, 100, 1080, 2100}, 0, {0, 100.f / 2340}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
