#pragma once
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A scene component reached through a static Instance: the first active one in the loaded scenes, or
// a new object "SingleTon_ <type>" holding one when there is none. A destroyed instance reads as
// absent and is looked up again. T names itself with a static kTypeName (its full type name).
template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (T* cached = m_instance.Get()) return cached;
    T* found = engine::GameObject::FindObjectOfType<T>();
    if (!found) {
      engine::GameObject* holder = engine::GameObject::Create(std::string("SingleTon_ ") + T::kTypeName);
      found = holder->template AddComponent<T>();
    }
    m_instance = engine::Ref<T>(found);
    return found;
  }

 private:
  static inline engine::Ref<T> m_instance;
};
