#pragma once
#include <memory>

#include "engine/core/ObjectTemplate.h"

namespace engine {
class AssetDatabase;
}
class LevelBonusItemInfo;
class LevelData;

// A small toy built in code with the same wiring as an authored level: a grid of square parts that
// touch their grid neighbours, each one piece with n×n bubbles, a frame of zones where the grid is
// and a tray of parts below it at scale 0.75. The camera of MakeCamera sees all of it.
// Tests, benchmarks and the bot use it where no authored level is at hand.
struct SampleLevelShape {
  int columns = 2;
  int rows = 2;
  int bubblesPerSide = 2;  // bubbles of one part: bubblesPerSide²
  int countCrystal = 0;
  bool bonus = false;  // a LevelBonusController beside the LevelController, turning the complete dummy
};

class SampleLevel {
 public:
  static constexpr float kCell = 1.0f;        // side of one part in the finished toy
  static constexpr float kFrameY = 1.5f;      // centre of the frame
  static constexpr float kTrayY = -2.0f;      // first row of the tray
  static constexpr float kTrayScale = 0.75f;  // parts wait in the tray at this scale
  static constexpr float kZoneDepth = 0.3f;   // the zones lie just behind the toy
  static constexpr float kCameraDistance = 10.0f;

  static std::unique_ptr<engine::ObjectTemplate> MakeTemplate(const SampleLevelShape& shape, std::string name = "Sample Level");
  // A main camera at (0, 0, −10) looking along +z with the default field of view.
  static engine::GameObject* MakeCamera();
  // A catalogue of a few sample toys of growing size, the last ones drawn at random, added to the
  // database under "Sample Levels/".
  static LevelData* AddCatalogue(engine::AssetDatabase& assets);
  // A bonus level of a sample simple, added under "Sample Levels/".
  static LevelBonusItemInfo* AddBonus(engine::AssetDatabase& assets);
};
