#include "engine/platform/android/SdlAndroidBridge.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>

namespace engine {

JNIEnv* SdlAndroidBridge::Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

// SDL hands out a fresh local reference on every call.
jobject SdlAndroidBridge::Activity() { return static_cast<jobject>(SDL_AndroidGetActivity()); }

}  // namespace engine
#endif  // __ANDROID__
