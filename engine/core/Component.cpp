/*
 * Keeps a component's enabled flag and leaves the reaction to a change to the owning game object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->MarkShapeChanged();
  owner_->RefreshComponent(*this);
}

// A component without an owner counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::ReadFields(const nlohmann::json&, ObjectReadContext&) {}

}  // namespace engine
