#pragma once
#include <memory>
#include <utility>

#include "engine/di/Provider.h"

namespace engine::di {

// An instance made elsewhere: either borrowed (it must outlive the container) or a value the
// container keeps a copy of.
template <class C>
class InstanceProvider final : public Provider {
 public:
  explicit InstanceProvider(C& borrowed) : instance_(&borrowed) {}
  explicit InstanceProvider(std::unique_ptr<C> owned) : owned_(std::move(owned)), instance_(owned_.get()) {}

  void* Get(Resolver&) override { return instance_; }
  bool IsCreated() const override { return true; }

 private:
  std::unique_ptr<C> owned_;
  C* instance_;
};

}  // namespace engine::di
