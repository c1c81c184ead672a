#pragma once
#include <vector>

#include "effects/EffectPlayer.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine {
class ParticleSystem;
}

namespace Vantorel::Core::Effects {

// Plays the particle systems of its object and children; it is playing while any of them is.
class ParticlePlayer : public EffectPlayer {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> m_particles;

  bool IsPlaying() const override;
  bool IsLooping() const override;
  void Validate() override;
  // Colours the next particles of every system (a pop puff takes its bubble's colour).
  void Tint(const engine::Color& color);

  // The authored fields, declared once.

  static const engine::FieldTable<ParticlePlayer>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void PlayMedia() override;
  void StopMedia() override;
  engine::Routine FadeRoutine() override;
  void Start() override;

 private:
  bool m_stopActionsChecked = false;
};

}  // namespace Vantorel::Core::Effects
