#pragma once
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine object: reads as empty once the object is destroyed. Hold these
// across frames instead of raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    Object* object = Object::Resolve(handle_);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  ObjectHandle Handle() const { return handle_; }
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  ObjectHandle handle_;
};

}  // namespace engine
