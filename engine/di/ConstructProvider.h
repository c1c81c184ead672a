#pragma once
#include <memory>
#include <type_traits>

#include "engine/di/Injectable.h"
#include "engine/di/Provider.h"

namespace engine::di {

// A single instance the container constructs and owns: with C(Resolver&) when C has that
// constructor (its dependencies resolved there), else C(); then Inject() when C is Injectable.
template <class C>
class ConstructProvider final : public Provider {
  static_assert(std::is_constructible_v<C, Resolver&> || std::is_default_constructible_v<C>,
                "a constructed binding needs C(Resolver&) or C()");

 public:
  void* Get(Resolver& resolver) override {
    if (!instance_) {
      {
        CreatingScope scope(*this);
        if constexpr (std::is_constructible_v<C, Resolver&>) {
          instance_ = std::make_unique<C>(resolver);
        } else {
          instance_ = std::make_unique<C>();
        }
      }
      // Field injection comes after construction, so two objects may refer to each other this way.
      if constexpr (std::is_base_of_v<Injectable, C>) static_cast<Injectable&>(*instance_).Inject(resolver);
    }
    return instance_.get();
  }
  bool IsCreated() const override { return instance_ != nullptr; }
  void Release() override { instance_.reset(); }

 private:
  std::unique_ptr<C> instance_;
};

}  // namespace engine::di
