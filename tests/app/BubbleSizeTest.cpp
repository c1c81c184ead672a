#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "engine/core/AssetDatabase.h"
#include "gameplay/ContainerPopIt.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/PopItItem.h"
#include "tests/app/SceneAtSize.h"

namespace app::test {
namespace {

// A finger needs a bubble of about 7 mm; a phone of 400 dpi shows 7 mm in 110 pixels.
constexpr float kFingerPixels = 7.0f / 25.4f * 400.0f;

// The game on a 1080 x 2340 phone with a notch, at the first level with the heads-up display over it.
class BubbleSizeTest : public ::testing::Test {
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

  SceneAtSize scene_{"BubbleSize", 1080, 2340, {0, 60, 1080, 2150}};
};

TEST_F(BubbleSizeTest, TheFirstLevelsBubblesAreAFingerWide) { EXPECT_GE(NarrowestPlacedBubble(), kFingerPixels); }

// The levels whose bubbles come out smallest on this phone, the ones with the most parts, and a
// bonus simple, each played as the game plays it.
TEST_F(BubbleSizeTest, TheFinestLevelsOfEveryKindHaveBubblesAFingerWide) {
  struct Played {
    const char* path;
    bool bonus;
  };
  LevelData catalogue;
  for (const Played& played : {Played{"Levels/Recipes/Base/OctagonQuarters", false},
                                Played{"Levels/Recipes/Easy/OctagonQuarters", false},
                                Played{"Levels/Recipes/Base/BubbleWedges6", false},
                                Played{"Levels/Recipes/Base/PillowEightTiles", false},
                                Played{"Levels/Recipes/Easy/HeartFiveStrips", false},
                                Played{"Levels/Bonus/StarSimple", true}}) {
    SCOPED_TRACE(played.path);
    if (played.bonus) {
      const auto* bonus = scene_.engine.Assets().Load<LevelBonusItemInfo>(played.path);
      ASSERT_NE(bonus, nullptr);
      scene_.manager->GenerateBonusLevel(*bonus, true, true);
    } else {
      auto* level = scene_.engine.Assets().Load<engine::ObjectTemplate>(played.path);
      ASSERT_NE(level, nullptr);
      catalogue.m_levels = {LevelInfos{nullptr, level, "measured"}};
      scene_.manager->SetLevelData(&catalogue);
      scene_.manager->GenerateLevel();
    }
    scene_.engine.StepFrames(2);  // the level it replaced has gone and the camera has framed this one
    EXPECT_GE(NarrowestPlacedBubble(), kFingerPixels);
  }
}

}  // namespace
}  // namespace app::test
