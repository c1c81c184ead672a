#pragma once
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

// A data asset that exists exactly once. The instance is the one loaded object of type T; with none
// or several loaded the answer is absent and nothing is cached.
template <class T>
class SingletonDataAsset : public engine::DataAsset {
 public:
  static T* Instance() {
    if (T* cached = m_instance.Get()) return cached;
    const std::vector<T*> loaded = engine::Object::FindAllOfType<T>();
    if (loaded.size() != 1) return nullptr;
    m_instance = engine::Ref<T>(loaded.front());
    return loaded.front();
  }
  static void SetInstance(T* instance) { m_instance = engine::Ref<T>(instance); }

 private:
  // a weak handle: an engine torn down between runs (tests) leaves no dangling instance
  static inline engine::Ref<T> m_instance;
};
