/*
 * Runs the base stage's Init or End first, then sets a trigger on the animator: m_trigger to
 * begin, kStop to finish. Without an animator the stage still begins and ends, and no trigger is
 * set.
 */
#include "gameplay/AnimatedTutorialStage.h"

namespace Tutorial {

const engine::FieldTable<AnimatedTutorialStage>& AnimatedTutorialStage::Fields() {
  static const auto table = engine::FieldTable<AnimatedTutorialStage>().Add("animator", &AnimatedTutorialStage::animator);
  return table;
}

void AnimatedTutorialStage::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void AnimatedTutorialStage::Init() {
  TutorialStage::Init();
  if (engine::Animator* a = animator.Get()) a->SetTrigger(m_trigger);
}

void AnimatedTutorialStage::End() {
  TutorialStage::End();
  if (engine::Animator* a = animator.Get()) a->SetTrigger(kStop);
}

}  // namespace Tutorial
