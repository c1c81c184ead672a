#pragma once
#include "engine/core/Event.h"

class LevelBonusItemInfo;

// What the flow between levels tells the scene below the panels (effects, crystals): a level was
// generated, with the level number then; a bonus level starts on the screen; the bonus level is
// over and the next level is coming.
class LevelFlowEvents {
 public:
  static inline engine::Event<int> OnLevelStarted;
  static inline engine::Event<const LevelBonusItemInfo&> OnBonusLevelStarted;
  static inline engine::Event<> OnBonusLevelEnded;
};
