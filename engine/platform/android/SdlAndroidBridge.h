#pragma once
#include "engine/platform/android/IAndroidBridge.h"

namespace engine {

// The Android runtime as SDL sees it: the calling thread's environment and SDL's activity.
class SdlAndroidBridge final : public IAndroidBridge {
 public:
  JNIEnv* Env() override;
  jobject Activity() override;
};

}  // namespace engine
