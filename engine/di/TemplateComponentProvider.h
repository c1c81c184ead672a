#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/Provider.h"
#include "engine/di/TemplateInstance.h"
#include "engine/di/TypeName.h"

namespace engine::di {

// A component of a new template copy (the root or any object below it, active or not). The
// component is held weakly: once destroyed it resolves to null, with one error.
template <class C>
class TemplateComponentProvider final : public Provider {
  static_assert(std::is_base_of_v<Component, C>, "only components are taken from a template");

 public:
  explicit TemplateComponentProvider(std::shared_ptr<TemplateInstance> instance) : instance_(std::move(instance)) {}

  void* Get(Resolver&) override {
    if (!taken_) Take();
    if (C* alive = component_.Get()) return alive;
    if (!reported_) {
      reported_ = true;
      Log::Error(TypeName(typeid(C)) + " of template \"" + instance_->SourceName() + "\" is missing or destroyed");
    }
    return nullptr;
  }
  bool IsCreated() const override { return taken_; }

 private:
  void Take() {
    taken_ = true;
    {
      CreatingScope scope(*this);
      if (GameObject* root = instance_->Instantiate()) component_ = root->GetComponentInChildren<C>(true);
    }
    instance_->Awaken();
  }

  std::shared_ptr<TemplateInstance> instance_;
  Ref<C> component_;
  bool taken_ = false;
  bool reported_ = false;
};

}  // namespace engine::di
