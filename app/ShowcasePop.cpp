/*
 * Answers a button press with sound, particles and an updated caption. The field table fills in
 * the references and the sound name from JSON, the registered operation leads to Pop, and Pop uses
 * whichever of the targets are there. The pop count lives in the component and starts again with
 * each new instance.
 */
#include "app/ShowcasePop.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace app {

// The table is built on the first call and shared by all instances. Its strings are the JSON keys
// and must match the data.
const engine::FieldTable<ShowcasePop>& ShowcasePop::Fields() {
  static const auto table = engine::FieldTable<ShowcasePop>()
                                .Add("m_status", &ShowcasePop::m_status)
                                .Add("m_confetti", &ShowcasePop::m_confetti)
                                .Add("m_sound", &ShowcasePop::m_sound);
  return table;
}

void ShowcasePop::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ShowcasePop::Pop() {
  // Each effect is skipped on its own when its target is missing, so a scene without an audio
  // source still counts the pop and updates the caption.
  if (auto* source = GetGameObject().GetComponent<engine::AudioSource>())
    source->PlayOneShot(engine::AudioService::Of(engine::Engine::Current()).Clip(m_sound));
  if (engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Emit(80);
  const int count = ++pops_;
  if (engine::ui::Text* status = m_status.Get())
    status->SetText("Popped " + std::to_string(count) + (count == 1 ? " time" : " times"));
}

void ShowcasePop::RegisterOperations() {
  engine::Operations::Register<ShowcasePop>("Pop", [](ShowcasePop& p) { p.Pop(); });
}

}  // namespace app
