/*
 * Gives toy tests an engine stepped by hand, settings they can edit and a small toy built in code.
 * Parts hang under a level object whose component counts whole-toy checks, so a test can see when
 * a bubble asks for one. The settings source is global, so the fixture installs it on construction
 * and removes it on destruction.
 */
#pragma once
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/GameSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tweens.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/IPopItLevel.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/PopItController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ToyMeshes.h"

namespace toy::test {

// Stands in for the level: counts the whole-toy checks the bubbles ask for.
class CountingLevel : public engine::Component, public IPopItLevel {
 public:
  // Answers false each time, so the toy never counts as finished however many bubbles are popped.
  bool CheckAllPopItItems() override {
    ++checks;
    return false;
  }
  int checks = 0;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A headless engine on the manual clock, remote settings of the caller's choosing, and helpers
// that build a small hand-made toy: parts with one piece each, bubbles below the piece.
class ToyTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.05;

  ToyTest() {
    // The source returns a reference to the member, so a test may change the settings after
    // construction and the next read sees the change.
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
  }
  // Runs while the engine member is still alive. Without the reset, the global source would go on
  // pointing at a destroyed fixture.
  ~ToyTest() override {
    JellyAnimation::Kill();
    GameSettings::SetSource(nullptr);
  }

  void Advance(double seconds) {
    // The small margin absorbs rounding: ten additions of 0.05 come to just under 0.5, which would
    // otherwise cost an eleventh step. A time between steps rounds up, so 0.12 s takes three.
    for (double done = 0; done + 1e-9 < seconds; done += kStep) engine.Step(kStep);
  }

  ContainerPopIt& MakePart(const std::string& name, int bubbles) {
    engine::GameObject* part = engine::GameObject::Create(name, &levelObject->GetTransform());
    engine::GameObject* piece = engine::GameObject::Create("Piece", &part->GetTransform());
    piece->AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::MeshBuilder::Box(glm::vec3(1, 1, 0.3f))->Triangles());
    auto* controller = piece->AddComponent<PopItController>();
    // Bubbles stand 0.3 apart, at x = 0, 0.3 and 0.6 for three of them. That equals the width of
    // their colliders, so neighbours touch without overlapping.
    for (int i = 0; i < bubbles; ++i) controller->Init(MakeBubble(*piece, glm::vec3(0.3f * i, 0, -0.15f)));
    auto* container = part->AddComponent<ContainerPopIt>();
    container->Init(std::vector<PopItController*>{controller});
    return *container;
  }

  PopItItem& MakeBubble(engine::GameObject& piece, const glm::vec3& at) {
    engine::GameObject* bubble = engine::GameObject::Create("Bubble", &piece.GetTransform());
    bubble->GetTransform().SetLocalPosition(at);
    bubble->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f, 0.3f, 0.1f));
    return *bubble->AddComponent<PopItItem>();
  }

  static bool ColliderOn(const PopItItem& bubble) { return bubble.BoxCollider()->Enabled(); }

  // Members are built in this order, and objects are created without naming an engine, so the
  // engine has to come first.
  engine::Engine engine;
  TesseraGameConfig settings;
  engine::GameObject* levelObject = engine::GameObject::Create("Level");
  CountingLevel* level = levelObject->AddComponent<CountingLevel>();
};

}  // namespace toy::test
