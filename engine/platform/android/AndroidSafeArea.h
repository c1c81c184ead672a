#pragma once
#include <jni.h>

#include <optional>
#include <string>

#include "engine/platform/ShellConfig.h"
#include "engine/platform/android/IAndroidBridge.h"
#include "engine/platform/android/JavaException.h"

namespace engine {

// The safe area on Android: the display cutout's safe insets of the activity's window (pixels,
// which are SDL's window coordinates there). Read afresh on every call, since the cutout moves with
// the orientation. Anything the device lacks or refuses leaves the whole screen usable, with one
// warning, never a crash.
class AndroidSafeArea {
 public:
  static constexpr int kCutoutApiLevel = 28;  // DisplayCutout arrived in Android 9

  explicit AndroidSafeArea(IAndroidBridge& bridge) : m_bridge(bridge) {}

  // None below Android 9, without a cutout, or before the window is laid out.
  std::optional<ScreenInsets> Insets();

 private:
  int ReadSdk(JNIEnv* env);
  std::optional<ScreenInsets> ReadCutout(JNIEnv* env, jobject activity);
  // A local reference to what `method` of `target` answers; null (and a warning if Java threw) otherwise.
  jobject CallObject(JNIEnv* env, jobject target, const char* method, const char* signature);

  IAndroidBridge& m_bridge;
  JavaExceptionWarning m_failures{"safe area", "the whole screen is used"};
};

}  // namespace engine
