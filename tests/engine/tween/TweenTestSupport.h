#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

// Records the callbacks of tweens as "name.event" lines, in the order they were raised.
class CallbackJournal {
 public:
  template <class Handle>
  void Watch(Handle handle, const std::string& name) {
    handle.OnStart([this, name] { lines.push_back(name + ".start"); })
        .OnStepComplete([this, name] { lines.push_back(name + ".step"); })
        .OnComplete([this, name] { lines.push_back(name + ".complete"); })
        .OnKill([this, name] { lines.push_back(name + ".kill"); });
  }
  std::vector<std::string> lines;
};

// One engine with a manual clock and one object to animate; steps are exact binary fractions.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.125;

  Transform& Subject() { return object->GetTransform(); }
  void Advance(double seconds, double dt = kStep) {
    for (double done = 0; done + 1e-9 < seconds; done += dt) engine.Step(dt);
  }

  Engine engine;
  GameObject* object = GameObject::Create("subject");
};

inline void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace engine::test
