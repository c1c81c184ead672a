#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Provider.h"

namespace engine::di {

// An instance made elsewhere: either borrowed or a value the container keeps a copy of. A borrowed
// engine object is held weakly (null once destroyed); any other borrowed object must outlive the
// container.
template <class C>
class InstanceProvider final : public Provider {
  static constexpr bool kEngineObject = std::is_base_of_v<Object, C>;

 public:
  explicit InstanceProvider(C& borrowed) : instance_(&borrowed) {}
  explicit InstanceProvider(std::unique_ptr<C> owned) : owned_(std::move(owned)), instance_(owned_.get()) {}

  void* Get(Resolver&) override {
    if constexpr (kEngineObject) {
      return instance_.Get();
    } else {
      return instance_;
    }
  }
  bool IsCreated() const override { return true; }

 private:
  std::unique_ptr<C> owned_;
  std::conditional_t<kEngineObject, Ref<C>, C*> instance_;
};

}  // namespace engine::di
