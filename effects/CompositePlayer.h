#pragma once
#include <vector>

#include "effects/EffectPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace Vantorel::Core::Effects {

// Plays child players together (a burst with its sound); playing while any child is.
class CompositePlayer : public EffectPlayer {
 public:
  std::vector<engine::Ref<EffectPlayer>> m_effects;

  bool IsPlaying() const override;
  bool IsLooping() const override;
  void Validate() override;
  void Play(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation) override;

  // The authored fields, declared once.

  static const engine::FieldTable<CompositePlayer>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void StopMedia() override;
  engine::Routine FadeRoutine() override;
};

}  // namespace Vantorel::Core::Effects
