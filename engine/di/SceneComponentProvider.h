#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Provider.h"

namespace engine::di {

// The live component of this type in the loaded scenes: a scene's own service (one manager of the
// game scene) that comes and goes with its scene. Looked up on the first request and again once
// the one found is destroyed; quietly null while no loaded scene holds one, since asking before the
// scene is there is normal.
template <class C>
class SceneComponentProvider final : public Provider {
  static_assert(std::is_base_of_v<Component, C>, "only components are found in scenes");

 public:
  void* Get(Resolver&) override {
    if (!component_) component_ = GameObject::FindObjectOfType<C>();
    return component_.Get();
  }
  // Nothing is owned, so there is nothing to release.
  bool IsCreated() const override { return false; }

 private:
  Ref<C> component_;
};

}  // namespace engine::di
