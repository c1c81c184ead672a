/*
 * Asks Java for the display cutout's safe insets and returns them as ScreenInsets, or nothing when
 * a step yields no answer. Insets checks the API level first, then ReadCutout follows the chain
 * from window to decor view to root insets to cutout, with CallObject doing the method lookup and
 * the call for each link. The steps share m_failures, which clears a Java exception before the
 * next JNI call and logs just the first.
 */
#include "engine/platform/android/AndroidSafeArea.h"

#include "engine/platform/android/JavaException.h"
#include "engine/platform/android/LocalRef.h"

namespace engine {

std::optional<ScreenInsets> AndroidSafeArea::Insets() {
  JNIEnv* env = m_bridge.Env();
  // The version gate comes before the cutout calls, because getDisplayCutout does not exist below
  // level 28 and looking it up would throw.
  if (!env || ReadSdk(env) < kCutoutApiLevel) return std::nullopt;
  LocalRef<jobject> activity(env, m_bridge.Activity());
  if (!activity) return std::nullopt;
  return ReadCutout(env, activity.Get());
}

// A failure answers 0, which is below kCutoutApiLevel, so Insets gives up as it does on an old
// device.
int AndroidSafeArea::ReadSdk(JNIEnv* env) {
  LocalRef<jclass> version(env, m_bridge.FindClass(env, "android/os/Build$VERSION"));
  if (m_failures.Threw(env, "android.os.Build$VERSION") || !version) return 0;
  const jfieldID sdkInt = env->GetStaticFieldID(version.Get(), "SDK_INT", "I");
  if (m_failures.Threw(env, "Build.VERSION.SDK_INT") || !sdkInt) return 0;
  return env->GetStaticIntField(version.Get(), sdkInt);
}

std::optional<ScreenInsets> AndroidSafeArea::ReadCutout(JNIEnv* env, jobject activity) {
  LocalRef<jobject> window(env, CallObject(env, activity, "getWindow", "()Landroid/view/Window;"));
  if (!window) return std::nullopt;
  LocalRef<jobject> decor(env, CallObject(env, window.Get(), "getDecorView", "()Landroid/view/View;"));
  if (!decor) return std::nullopt;
  // null until the view is attached to the window
  LocalRef<jobject> insets(env, CallObject(env, decor.Get(), "getRootWindowInsets", "()Landroid/view/WindowInsets;"));
  if (!insets) return std::nullopt;
  LocalRef<jobject> cutout(env, CallObject(env, insets.Get(), "getDisplayCutout", "()Landroid/view/DisplayCutout;"));
  if (!cutout) return std::nullopt;  // a screen without a cutout

  LocalRef<jclass> type(env, env->GetObjectClass(cutout.Get()));
  int sides[4] = {0, 0, 0, 0};
  // Same order as the fields of ScreenInsets, which is filled by position at the end.
  const char* getters[4] = {"getSafeInsetLeft", "getSafeInsetTop", "getSafeInsetRight", "getSafeInsetBottom"};
  for (int i = 0; i < 4; ++i) {
    const jmethodID getter = env->GetMethodID(type.Get(), getters[i], "()I");
    if (m_failures.Threw(env, std::string("DisplayCutout.") + getters[i]) || !getter) return std::nullopt;
    const jint value = env->CallIntMethod(cutout.Get(), getter);
    if (m_failures.Threw(env, std::string("DisplayCutout.") + getters[i] + "()")) return std::nullopt;
    // A negative answer counts as no inset: -5 becomes 0, while 44 stays 44.
    sides[i] = value > 0 ? static_cast<int>(value) : 0;
  }
  return ScreenInsets{sides[0], sides[1], sides[2], sides[3]};
}

jobject AndroidSafeArea::CallObject(JNIEnv* env, jobject target, const char* method, const char* signature) {
  LocalRef<jclass> type(env, env->GetObjectClass(target));
  const jmethodID id = env->GetMethodID(type.Get(), method, signature);
  if (m_failures.Threw(env, method) || !id) return nullptr;
  jobject answer = env->CallObjectMethod(target, id);
  if (m_failures.Threw(env, std::string(method) + "()")) {
    if (answer) env->DeleteLocalRef(answer);
    return nullptr;
  }
  return answer;
}

}  // namespace engine
