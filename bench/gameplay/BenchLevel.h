#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "content/GameSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Camera.h"
#include "gameplay/LevelManager.h"

namespace bench {

// The game scene in miniature with the catalogue pointed at one template: the authored level is a
// shipped heart with its lattice drawn finer, to the largest toy a base level may hold (80 bubbles),
// else the small sample toy.
struct BenchLevel {
  static constexpr const char* kRecipe = "Levels/Recipes/Base/HeartWedges3";
  static constexpr int kBubbles = 80;

  engine::Engine engine;
  TesseraGameConfig settings;
  LevelManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  engine::ObjectTemplate* level = nullptr;

  // beforeScene runs on the bare engine, before any object or service of the scene is made.
  explicit BenchLevel(bool authored, const std::function<void(engine::Engine&)>& beforeScene = {});
  ~BenchLevel();
  BenchLevel(const BenchLevel&) = delete;
  BenchLevel& operator=(const BenchLevel&) = delete;

  // A level with every part in place and its bubbles armed, its opening animations over.
  void ReadyToPop();
  std::vector<glm::vec2> BubblePoints() const;
  void ReArm();
  int BubbleCount() const;
};

}  // namespace bench
