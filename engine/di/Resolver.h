#pragma once
#include <string_view>
#include <typeindex>

namespace engine::di {

// What an injected object may ask the container for. Every binding is a single instance: the same
// object is handed to everyone who asks. Ids tell apart several bindings of one type.
class Resolver {
 public:
  virtual ~Resolver() = default;

  // The bound instance, created on first use; null when there is none (an error names the type).
  template <class T>
  T* Resolve(std::string_view id = {}) {
    return static_cast<T*>(ResolveRaw(typeid(T), id, true));
  }
  // The same, quietly null for a missing binding.
  template <class T>
  T* TryResolve(std::string_view id = {}) {
    return static_cast<T*>(ResolveRaw(typeid(T), id, false));
  }

 protected:
  // A pointer already adjusted to the requested type.
  virtual void* ResolveRaw(std::type_index type, std::string_view id, bool required) = 0;
};

}  // namespace engine::di
