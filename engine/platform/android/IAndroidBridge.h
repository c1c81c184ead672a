#pragma once
#include <jni.h>

namespace engine {

// How the platform code reaches the Android runtime: SDL's bridge in the app, a JVM of our own in tests.
class IAndroidBridge {
 public:
  virtual ~IAndroidBridge() = default;
  // The calling thread's environment (attached if need be); null when there is none.
  virtual JNIEnv* Env() = 0;
  // The current activity as a local reference the caller releases.
  virtual jobject Activity() = 0;
  // Framework classes resolve through the system class loader from any attached thread.
  virtual jclass FindClass(JNIEnv* env, const char* name) { return env->FindClass(name); }
};

}  // namespace engine
