/*
 * Makes the template's copy once and brackets it with an engine construction phase: Instantiate()
 * opens the phase and Awaken() closes it, so a caller must follow the first with the second.
 */
#include "engine/di/TemplateInstance.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::di {

TemplateInstance::TemplateInstance(const ObjectTemplate& source) : source_(&source), sourceName_(source.Name()) {}

GameObject* TemplateInstance::Instantiate() {
  if (made_) return root_.Get();
  // Set before the attempt, so a missing template is logged once and not retried.
  made_ = true;
  const ObjectTemplate* source = source_.Get();
  if (!source) {
    Log::Error("Template \"" + sourceName_ + "\" is gone; nothing can be taken from it");
    return nullptr;
  }
  Engine::Current().BeginConstruction();
  asleep_ = true;
  GameObject* root = source->Instantiate();
  if (root) GameObject::DontDestroyOnLoad(root);
  root_ = root;
  return root;
}

void TemplateInstance::Awaken() {
  if (!asleep_) return;
  // Cleared first, since waking components may request another binding of this copy and re-enter
  // here; the phase must end only once.
  asleep_ = false;
  Engine::Current().EndConstruction();
}

}  // namespace engine::di
