#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace engine

namespace app {

// What the showcase's button does (its "Pop" operation): a pop sound, a burst of confetti and the
// count of pops in the caption.
class ShowcasePop : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_status;
  engine::Ref<engine::ParticleSystem> m_confetti;
  std::string m_sound = "sounds/pop_1.wav";

  void Pop();
  int Pops() const { return pops_; }

  static const engine::FieldTable<ShowcasePop>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
  static void RegisterOperations();

 private:
  int pops_ = 0;
};

}  // namespace app
