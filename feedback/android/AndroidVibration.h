#pragma once
#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "feedback/HapticPattern.h"
#include "feedback/IHapticsPlatform.h"
#include "engine/platform/android/IAndroidBridge.h"

namespace Tremolux {

using engine::IAndroidBridge;

// Android haptics through the vibrator service. Set up on first use: from API 26 every feedback's
// VibrationEffect is built once and replayed; below it plain millisecond vibrations are played.
// Anything missing on the Java side leaves haptics off with one warning, never a crash.
class AndroidVibration final : public IHapticsPlatform {
 public:
  static constexpr int kEffectsApiLevel = 26;
  static constexpr int kDefaultAmplitude = -1;  // VibrationEffect.DEFAULT_AMPLITUDE

  explicit AndroidVibration(std::unique_ptr<IAndroidBridge> bridge);
  ~AndroidVibration() override;
  AndroidVibration(const AndroidVibration&) = delete;
  AndroidVibration& operator=(const AndroidVibration&) = delete;

  bool IsSupport() override;
  bool hasVibrator();
  bool hasAmplituideControl();
  bool IsSupportIntensityLevel();
  int sdkVersion();  // read from Build.VERSION.SDK_INT on every call; 0 when unreachable
  bool IsInited();

  void Selection() override;
  void Impact(ImpactFeedback impact) override;
  void Notification(NotificationFeedback notification) override;

  // General operations; the game's own feedback uses the prepared effects instead.
  void CreateOneShot(std::int64_t milliseconds, int amplitude);
  void CreateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat);

 private:
  struct Methods {
    jfieldID sdkInt = nullptr;
    jmethodID hasVibrator = nullptr;
    jmethodID hasAmplitudeControl = nullptr;
    jmethodID vibrateMilliseconds = nullptr;
    jmethodID vibratePattern = nullptr;
    jmethodID vibrateEffect = nullptr;
    jmethodID createOneShot = nullptr;
    jmethodID createWaveform = nullptr;
  };

  JNIEnv* Prepared();  // the environment once set up successfully, else null
  JNIEnv* EnsureInitialised();
  bool Initialise(JNIEnv* env);
  bool TakeVibrator(JNIEnv* env);
  bool LookUpVibrator(JNIEnv* env, int sdk);
  bool LookUpEffects(JNIEnv* env);
  bool PrepareFeedback(JNIEnv* env, int sdk);
  void PrepareEffects();
  void PreparePlainVibrations();
  jclass GlobalClass(JNIEnv* env, const char* name);
  jobject BuildEffect(JNIEnv* env, const HapticPattern& pattern);
  jobject NewOneShot(JNIEnv* env, std::int64_t milliseconds, int amplitude);
  jobject NewWaveform(JNIEnv* env, const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                      int repeat);
  jlongArray NewLongs(JNIEnv* env, const std::vector<std::int64_t>& values);
  int ReadSdk(JNIEnv* env);

  void VibrateEffect(jobject effect);
  void VibrateMilliseconds(std::int64_t milliseconds);
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat);
  void PlayPlain(const HapticPattern& pattern);

  // True when no Java exception is pending (and `found` is set); otherwise haptics go off.
  bool Succeeded(JNIEnv* env, const std::string& what);
  bool Found(JNIEnv* env, const void* found, const std::string& what);
  void TurnOff(const std::string& why);
  void Release(JNIEnv* env);

  std::unique_ptr<IAndroidBridge> m_bridge;
  Methods m_methods;
  jclass m_versionClass = nullptr;
  jclass m_vibratorClass = nullptr;
  bool m_initAttempted = false;
  bool m_warned = false;

  jobject vibrator = nullptr;
  jclass vibrationEffectClass = nullptr;
  jobject selectionEffect = nullptr;
  std::map<ImpactFeedback, jobject> impactVibrationEffects;
  std::map<NotificationFeedback, jobject> notificationVibrationEffects;
  std::function<void()> selectionVibro;
  std::function<void(ImpactFeedback)> impactVibro;
  std::function<void(NotificationFeedback)> notificationVibro;
  bool isInited = false;
};

}  // namespace Tremolux
