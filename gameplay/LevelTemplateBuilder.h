#pragma once
#include "engine/core/GameObject.h"
#include "gameplay/ToyBlueprint.h"

// Builds one level instance under its root, wired as the level flow expects:
//   root [LevelController (+ LevelBonusController)]
//     Frame [LevelZone] / Board, Zone i [ContainerZone] / Drop j [ZoneItem, BoxCollider] / Drawing
//     Toy / Complete (the complete dummy), Part i [ContainerPopIt]
//       / Piece [PopItController, MeshCollider] / Bubble k [PopItItem, BoxCollider]
// Part i is bound to zone i and records its finish place before it moves to its tray place.
class LevelTemplateBuilder {
 public:
  static constexpr float kFrameZ = 0.45f;  // the zones lie behind the placed toy

  static void Build(engine::GameObject& root, const ToyBlueprint& blueprint);
};
