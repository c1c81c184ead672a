#pragma once
#include <jni.h>

#include <utility>

namespace engine {

// Owns one JNI local reference. Native code that never returns to Java (a game's main thread)
// has no frame to drop its locals, so every one is released here.
template <class T = jobject>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
  ~LocalRef() { Reset(); }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_ref(std::exchange(other.m_ref, nullptr)) {}

  T Get() const { return m_ref; }
  explicit operator bool() const { return m_ref != nullptr; }
  void Reset() {
    if (m_ref) m_env->DeleteLocalRef(m_ref);
    m_ref = nullptr;
  }

 private:
  JNIEnv* m_env;
  T m_ref;
};

}  // namespace engine
