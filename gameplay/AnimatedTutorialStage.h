#pragma once
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "gameplay/TutorialStage.h"

namespace Tutorial {

// A stage whose hint is a clip of its animator, started by a trigger and stopped by "Stop".
class AnimatedTutorialStage : public TutorialStage {
 public:
  engine::Ref<engine::Animator> animator;

  void Init() override;
  void End() override;

  static const engine::FieldTable<AnimatedTutorialStage>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  explicit AnimatedTutorialStage(std::string_view trigger) : m_trigger(engine::Animator::StringToHash(trigger)) {}

 private:
  int m_trigger;
  static constexpr int kStop = engine::Animator::StringToHash("Stop");
};

// Stage one: a hand drags a part to its zone.
class FirstTutorialStage : public AnimatedTutorialStage {
 public:
  FirstTutorialStage() : AnimatedTutorialStage("First") {}
};

// Stage two: a hand taps bubbles.
class SecondTutorialStage : public AnimatedTutorialStage {
 public:
  SecondTutorialStage() : AnimatedTutorialStage("Second") {}
};

}  // namespace Tutorial
