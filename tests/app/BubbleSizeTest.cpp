#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "engine/core/AssetDatabase.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/PopItItem.h"
#include "tests/app/SceneAtSize.h"

namespace app::test {
namespace {

// A finger needs a bubble of about 7 mm; a phone of 400 dpi shows 7 mm in 110 pixels.
constexpr float kFingerPixels = 7.0f / 25.4f * 400.0f;

struct Phone {
  const char* name;
  int width, height;
  engine::Rect safeArea;
};
std::ostream& operator<<(std::ostream& out, const Phone& phone) { return out << phone.name; }

// The game on a phone of 400 dpi, at the first level with the heads-up display over it.
class BubbleSizeTest : public ::testing::TestWithParam<Phone> {
 protected:
  void SetUp() override { ASSERT_TRUE(scene_.Start()); }

  // The narrowest bubble of the current level once every part lies in its zone, as the main camera
  // draws it: the width between its left and right edge on the screen.
  float NarrowestPlacedBubble() {
    LevelController* level = scene_.manager->CurrentLevel();
    if (!level) return 0;
    scene_.engine.StepFrames(120);  // the parts have come into the tray
    float narrowest = std::numeric_limits<float>::max();
    for (const auto& part : level->m_containerPopIts) {
      part->SetFinishPosition();
      for (const PopItItem* bubble : part->GetPopItItems()) {
        // the bubble's touch box is the dome's width across
        const float radius = bubble->BoxCollider()->Size().x / 2;
        const engine::Transform& t = bubble->GetTransform();
        const glm::vec3 left = engine::Camera::Main()->WorldToScreenPoint(t.TransformPoint({-radius, 0, 0}));
        const glm::vec3 right = engine::Camera::Main()->WorldToScreenPoint(t.TransformPoint({radius, 0, 0}));
        narrowest = std::min(narrowest, right.x - left.x);
      }
    }
    return narrowest;
  }

  SceneAtSize scene_{std::string("BubbleSize") + GetParam().name, GetParam().width, GetParam().height, GetParam().safeArea};
};

TEST_P(BubbleSizeTest, TheFirstLevelsBubblesAreAFingerWide) { EXPECT_GE(NarrowestPlacedBubble(), kFingerPixels); }

// Of each catalogue the level with the smallest bubbles and the one with the most parts, and a bonus
// simple, each played as the game plays it.
TEST_P(BubbleSizeTest, TheFinestLevelsOfEveryKindHaveBubblesAFingerWide) {
  std::vector<engine::ObjectTemplate*> levels;
  for (const char* path : {"Data Manager/Levels/LevelDataEasy", "Data Manager/Levels/LevelDataBase"}) {
    const auto* shipped = scene_.engine.Assets().Load<LevelData>(path);
    ASSERT_NE(shipped, nullptr) << path;
    const auto blueprint = [](const LevelInfos& info) { return dynamic_cast<const LevelRecipeTemplate&>(*info.Level()).Blueprint(); };
    const auto smallest = std::min_element(shipped->m_levels.begin(), shipped->m_levels.end(), [&](const auto& a, const auto& b) {
      return blueprint(a)->recipe.bubbleRadius < blueprint(b)->recipe.bubbleRadius;
    });
    const auto most = std::max_element(shipped->m_levels.begin(), shipped->m_levels.end(), [&](const auto& a, const auto& b) {
      return blueprint(a)->layout.parts.size() < blueprint(b)->layout.parts.size();
    });
    levels.push_back(smallest->Level());
    levels.push_back(most->Level());
  }
  LevelData catalogue;
  for (engine::ObjectTemplate* level : levels) {
    SCOPED_TRACE(level->AssetPath());
    catalogue.m_levels = {LevelInfos{nullptr, level, "measured"}};
    scene_.manager->SetLevelData(&catalogue);
    scene_.manager->GenerateLevel();
    scene_.engine.StepFrames(2);  // the level it replaced has gone and the camera has framed this one
    EXPECT_GE(NarrowestPlacedBubble(), kFingerPixels);
  }
  const auto* bonus = scene_.engine.Assets().Load<LevelBonusItemInfo>("Levels/Bonus/StarSimple");
  ASSERT_NE(bonus, nullptr);
  scene_.manager->GenerateBonusLevel(*bonus, true, true);
  scene_.engine.StepFrames(2);
  EXPECT_GE(NarrowestPlacedBubble(), kFingerPixels) << "a bonus simple";
}

INSTANTIATE_TEST_SUITE_P(Phones, BubbleSizeTest,
                         ::testing::Values(Phone{"Tall1080x2340Notch", 1080, 2340, {0, 60, 1080, 2150}},
                                           Phone{"Short1080x1920", 1080, 1920, {0, 0, 1080, 1920}}),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::test
