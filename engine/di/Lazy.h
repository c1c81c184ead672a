#pragma once
#include <string>
#include <utility>

#include "engine/di/Resolver.h"

namespace engine::di {

// A dependency asked for at each use instead of once at injection: for a scene's service that may
// be made after the component that needs it, or replaced when its scene is loaded again.
//   void Inject(Resolver& resolver) override { m_levelManager = Lazy<LevelManager>(resolver); }
// Reads null, quietly, while nothing is bound or there is no instance (the resolver outlives every
// component it injects).
template <class T>
class Lazy {
 public:
  Lazy() = default;
  explicit Lazy(Resolver& resolver, std::string id = {}) : resolver_(&resolver), id_(std::move(id)) {}

  T* Get() const { return resolver_ ? resolver_->TryResolve<T>(id_) : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Resolver* resolver_ = nullptr;
  std::string id_;
};

}  // namespace engine::di
