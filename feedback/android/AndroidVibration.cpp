/*
 * Plays haptics through Android's vibrator service over JNI. The first query or request looks up
 * the classes, methods and service, then stores three callables: on newer systems they play
 * effects built in advance, on older ones plain vibrations. Later requests go through Prepared,
 * which gives out an environment only while isInited holds. Lookups and calls into Java are
 * checked by Found or Succeeded, and a single failure clears isInited for good, because set-up is
 * attempted only once. The global references gathered on the way are members, released by the
 * destructor.
 */
#include "feedback/android/AndroidVibration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/android/JavaException.h"
#include "engine/platform/android/LocalRef.h"

namespace Tremolux {
namespace {

using engine::LocalRef;
using engine::TakeJavaException;

// PrepareFeedback builds one effect for each value listed here. A new enumerator has to be added
// as well, or the map lookup with at() would throw when it is played.
constexpr ImpactFeedback kImpacts[] = {ImpactFeedback::Light, ImpactFeedback::Medium, ImpactFeedback::Heavy,
                                       ImpactFeedback::Soft, ImpactFeedback::Rigid};
constexpr NotificationFeedback kNotifications[] = {NotificationFeedback::Success, NotificationFeedback::Warning,
                                                   NotificationFeedback::Error};

void DeleteGlobal(JNIEnv* env, jobject& ref) {
  if (ref) env->DeleteGlobalRef(ref);
  ref = nullptr;
}

// Serves typed references such as jclass, which cannot bind to a jobject&. The copy is exactly a
// jobject, so the call inside picks the overload above instead of recursing.
template <class T>
void DeleteGlobal(JNIEnv* env, T& ref) {
  jobject object = ref;
  DeleteGlobal(env, object);
  ref = nullptr;
}

// With lowest 1, the values 1 to 255 pass and 256 does not; kDefaultAmplitude passes whatever the
// range.
bool IsAmplitude(int amplitude, int lowest) {
  return amplitude == AndroidVibration::kDefaultAmplitude || (amplitude >= lowest && amplitude <= 255);
}

}  // namespace

AndroidVibration::AndroidVibration(std::unique_ptr<IAndroidBridge> bridge) : m_bridge(std::move(bridge)) {}

AndroidVibration::~AndroidVibration() {
  JNIEnv* env = m_bridge ? m_bridge->Env() : nullptr;
  if (env) Release(env);
}

// ---- set-up -------------------------------------------------------------------------------------

JNIEnv* AndroidVibration::EnsureInitialised() {
  // Fetched anew on each call, because a JNIEnv is valid only on the thread it belongs to.
  JNIEnv* env = m_bridge ? m_bridge->Env() : nullptr;
  if (m_initAttempted) return env;
  // Set before the attempt, so a failed set-up is not repeated on each request.
  m_initAttempted = true;
  if (!env) {
    TurnOff("no JNI environment");
    return nullptr;
  }
  Initialise(env);
  return env;
}

// Null stands for both a missing environment and haptics being off, so callers have one pointer to
// test.
JNIEnv* AndroidVibration::Prepared() {
  JNIEnv* env = EnsureInitialised();
  return isInited ? env : nullptr;
}

bool AndroidVibration::IsInited() {
  EnsureInitialised();
  return isInited;
}

// The order matters: the SDK level decides which methods may be looked up, and building effects
// needs those methods. isInited is set last, so a set-up that stops halfway never counts as ready;
// the references it had already taken stay in the members for Release.
bool AndroidVibration::Initialise(JNIEnv* env) {
  m_versionClass = GlobalClass(env, "android/os/Build$VERSION");
  if (!m_versionClass) return false;
  m_methods.sdkInt = env->GetStaticFieldID(m_versionClass, "SDK_INT", "I");
  if (!Found(env, m_methods.sdkInt, "field Build$VERSION.SDK_INT not found")) return false;
  if (!TakeVibrator(env)) return false;
  const int sdk = ReadSdk(env);
  if (!LookUpVibrator(env, sdk) || !PrepareFeedback(env, sdk)) return false;
  isInited = true;
  return true;
}

bool AndroidVibration::TakeVibrator(JNIEnv* env) {
  LocalRef<> activity(env, m_bridge->Activity());
  if (!Found(env, activity.Get(), "no current activity")) return false;
  LocalRef<jclass> activityClass(env, env->GetObjectClass(activity.Get()));
  jmethodID getSystemService =
      env->GetMethodID(activityClass.Get(), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
  if (!Found(env, getSystemService, "the activity has no getSystemService(String)")) return false;
  // The string is the value of Android's Context.VIBRATOR_SERVICE.
  LocalRef<jstring> name(env, env->NewStringUTF("vibrator"));
  if (!Found(env, name.Get(), "out of memory")) return false;
  LocalRef<> service(env, env->CallObjectMethod(activity.Get(), getSystemService, name.Get()));
  if (!Found(env, service.Get(), "no vibrator service")) return false;
  // The local reference ends with this function, while the vibrator is needed for every later
  // call.
  vibrator = env->NewGlobalRef(service.Get());
  return true;
}

bool AndroidVibration::LookUpVibrator(JNIEnv* env, int sdk) {
  m_vibratorClass = GlobalClass(env, "android/os/Vibrator");
  if (!m_vibratorClass) return false;
  struct Lookup {
    jmethodID* id;
    const char* name;
    const char* signature;
  };
  // The two vibrate overloads differ only by signature: (J)V takes a duration, ([JI)V an array of
  // times and a repeat index.
  std::vector<Lookup> lookups = {{&m_methods.hasVibrator, "hasVibrator", "()Z"},
                                 {&m_methods.vibrateMilliseconds, "vibrate", "(J)V"},
                                 {&m_methods.vibratePattern, "vibrate", "([JI)V"}};
  // Older systems lack these methods, and a failed lookup would turn haptics off altogether, so
  // they are asked for only from this level on.
  if (sdk >= kEffectsApiLevel) {
    lookups.push_back({&m_methods.hasAmplitudeControl, "hasAmplitudeControl", "()Z"});
    lookups.push_back({&m_methods.vibrateEffect, "vibrate", "(Landroid/os/VibrationEffect;)V"});
  }
  for (const Lookup& lookup : lookups) {
    *lookup.id = env->GetMethodID(m_vibratorClass, lookup.name, lookup.signature);
    // A failed GetMethodID leaves a Java exception pending, so each lookup is checked before the
    // next one starts.
    if (!Found(env, *lookup.id, std::string("method Vibrator.") + lookup.name + lookup.signature + " not found")) {
      return false;
    }
  }
  // Below the effects level this is true at once, and the VibrationEffect class is never touched.
  return sdk < kEffectsApiLevel || LookUpEffects(env);
}

bool AndroidVibration::LookUpEffects(JNIEnv* env) {
  vibrationEffectClass = GlobalClass(env, "android/os/VibrationEffect");
  if (!vibrationEffectClass) return false;
  m_methods.createOneShot =
      env->GetStaticMethodID(vibrationEffectClass, "createOneShot", "(JI)Landroid/os/VibrationEffect;");
  if (!Found(env, m_methods.createOneShot, "method VibrationEffect.createOneShot(JI) not found")) return false;
  m_methods.createWaveform =
      env->GetStaticMethodID(vibrationEffectClass, "createWaveform", "([J[II)Landroid/os/VibrationEffect;");
  return Found(env, m_methods.createWaveform, "method VibrationEffect.createWaveform([J[II) not found");
}

// The result is a global reference because the classes are used in later calls, and because method
// ids stay valid only while their class is loaded.
jclass AndroidVibration::GlobalClass(JNIEnv* env, const char* name) {
  LocalRef<jclass> local(env, m_bridge->FindClass(env, name));
  if (!Found(env, local.Get(), std::string("class ") + name + " not found")) return nullptr;
  return static_cast<jclass>(env->NewGlobalRef(local.Get()));
}

bool AndroidVibration::PrepareFeedback(JNIEnv* env, int sdk) {
  if (sdk < kEffectsApiLevel) {
    PreparePlainVibrations();
    return true;
  }
  selectionEffect = BuildEffect(env, HapticPattern::Selection());
  if (!selectionEffect) return false;
  for (ImpactFeedback impact : kImpacts) {
    jobject effect = BuildEffect(env, HapticPattern::Impact(impact));
    if (!effect) return false;
    // Stored as soon as it is built, so Release finds it even if a later effect fails.
    impactVibrationEffects[impact] = effect;
  }
  for (NotificationFeedback notification : kNotifications) {
    jobject effect = BuildEffect(env, HapticPattern::Notification(notification));
    if (!effect) return false;
    notificationVibrationEffects[notification] = effect;
  }
  PrepareEffects();
  return true;
}

// The prepared effects play whether or not the device has amplitude control; without it the
// platform plays them at its default strength.
void AndroidVibration::PrepareEffects() {
  selectionVibro = [this] { VibrateEffect(selectionEffect); };
  // The at() lookup succeeds because PrepareFeedback has filled the maps before it installs these
  // callables. They capture this, so the object must stay at its address.
  impactVibro = [this](ImpactFeedback impact) { VibrateEffect(impactVibrationEffects.at(impact)); };
  notificationVibro = [this](NotificationFeedback notification) {
    VibrateEffect(notificationVibrationEffects.at(notification));
  };
}

// Nothing is built in advance here; each call reads the pattern's legacy timings.
void AndroidVibration::PreparePlainVibrations() {
  selectionVibro = [this] { PlayPlain(HapticPattern::Selection()); };
  impactVibro = [this](ImpactFeedback impact) { PlayPlain(HapticPattern::Impact(impact)); };
  notificationVibro = [this](NotificationFeedback notification) {
    PlayPlain(HapticPattern::Notification(notification));
  };
}

// One timing makes a one-shot, more make a waveform. Impact Light becomes 20 ms at amplitude 30;
// notification Success becomes 60 ms at 10 followed by 255 ms at 40. The returned global reference
// belongs to the caller.
jobject AndroidVibration::BuildEffect(JNIEnv* env, const HapticPattern& pattern) {
  LocalRef<> effect(env, pattern.IsOneShot()
                             ? NewOneShot(env, pattern.timings[0], pattern.amplitudes[0])
                             : NewWaveform(env, pattern.timings, pattern.amplitudes, HapticPattern::kNoRepeat));
  if (!Found(env, effect.Get(), "a VibrationEffect could not be built")) return nullptr;
  return env->NewGlobalRef(effect.Get());
}

// Returns a local reference and may leave an exception pending, so the caller has to pass the
// result through Found before using it.
jobject AndroidVibration::NewOneShot(JNIEnv* env, std::int64_t milliseconds, int amplitude) {
  return env->CallStaticObjectMethod(vibrationEffectClass, m_methods.createOneShot, static_cast<jlong>(milliseconds),
                                     static_cast<jint>(amplitude));
}

jobject AndroidVibration::NewWaveform(JNIEnv* env, const std::vector<std::int64_t>& timings,
                                      const std::vector<int>& amplitudes, int repeat) {
  LocalRef<jlongArray> timingArray(env, NewLongs(env, timings));
  LocalRef<jintArray> amplitudeArray(env, env->NewIntArray(static_cast<jsize>(amplitudes.size())));
  if (!timingArray || !amplitudeArray) return nullptr;
  std::vector<jint> ints(amplitudes.begin(), amplitudes.end());
  env->SetIntArrayRegion(amplitudeArray.Get(), 0, static_cast<jsize>(ints.size()), ints.data());
  return env->CallStaticObjectMethod(vibrationEffectClass, m_methods.createWaveform, timingArray.Get(),
                                     amplitudeArray.Get(), static_cast<jint>(repeat));
}

// The values are copied because JNI wants a pointer to jlong, which need not be the same type as
// std::int64_t. The caller owns the local reference returned.
jlongArray AndroidVibration::NewLongs(JNIEnv* env, const std::vector<std::int64_t>& values) {
  jlongArray array = env->NewLongArray(static_cast<jsize>(values.size()));
  if (!array) return nullptr;
  std::vector<jlong> longs(values.begin(), values.end());
  env->SetLongArrayRegion(array, 0, static_cast<jsize>(longs.size()), longs.data());
  return array;
}

int AndroidVibration::ReadSdk(JNIEnv* env) { return env->GetStaticIntField(m_versionClass, m_methods.sdkInt); }

// ---- queries ------------------------------------------------------------------------------------

bool AndroidVibration::IsSupport() { return hasVibrator() && isInited; }

// isInited is read last, since the queries before it run the set-up and can themselves turn
// haptics off.
bool AndroidVibration::IsSupportIntensityLevel() { return hasVibrator() && hasAmplituideControl() && isInited; }

// Goes through EnsureInitialised instead of Prepared, so the level can still be read when, say,
// the vibrator service is missing. 0 means it is unknown.
int AndroidVibration::sdkVersion() {
  JNIEnv* env = EnsureInitialised();
  return env && m_versionClass && m_methods.sdkInt ? ReadSdk(env) : 0;
}

bool AndroidVibration::hasVibrator() {
  JNIEnv* env = Prepared();
  if (!env) return false;
  const jboolean has = env->CallBooleanMethod(vibrator, m_methods.hasVibrator);
  // The returned value means nothing if the call threw, so the exception is checked first. A plain
  // false does not turn haptics off.
  return Succeeded(env, "Vibrator.hasVibrator() failed") && has == JNI_TRUE;
}

bool AndroidVibration::hasAmplituideControl() {
  JNIEnv* env = Prepared();
  // The method id is null on systems where LookUpVibrator skipped it.
  if (!env || !m_methods.hasAmplitudeControl || ReadSdk(env) < kEffectsApiLevel) return false;
  const jboolean has = env->CallBooleanMethod(vibrator, m_methods.hasAmplitudeControl);
  return Succeeded(env, "Vibrator.hasAmplitudeControl() failed") && has == JNI_TRUE;
}

// ---- feedback -----------------------------------------------------------------------------------

void AndroidVibration::Selection() {
  // The callable cannot be empty here, as it is set before isInited becomes true.
  if (Prepared()) selectionVibro();
}

void AndroidVibration::Impact(ImpactFeedback impact) {
  HapticPattern::Impact(impact);  // rejects a value outside the enumeration
  if (Prepared()) impactVibro(impact);
}

void AndroidVibration::Notification(NotificationFeedback notification) {
  // Called for its range check alone, and ahead of Prepared, so a bad value throws even while
  // haptics are off.
  HapticPattern::Notification(notification);
  if (Prepared()) notificationVibro(notification);
}

void AndroidVibration::CreateOneShot(std::int64_t milliseconds, int amplitude) {
  if (milliseconds <= 0) {
    engine::Log::Warning("Haptics: CreateOneShot needs a positive duration, got " + std::to_string(milliseconds) +
                         " ms");
    return;
  }
  JNIEnv* env = Prepared();
  if (!env) return;
  // Without amplitude control only the duration is used, and the amplitude is not even checked:
  // 300 vibrates here but is logged and dropped by the check below.
  if (!hasAmplituideControl()) {
    VibrateMilliseconds(milliseconds);
    return;
  }
  if (!IsAmplitude(amplitude, 1)) {
    engine::Log::Warning("Haptics: CreateOneShot needs an amplitude in 1..255, got " + std::to_string(amplitude));
    return;
  }
  LocalRef<> effect(env, NewOneShot(env, milliseconds, amplitude));
  if (Found(env, effect.Get(), "VibrationEffect.createOneShot failed")) VibrateEffect(effect.Get());
}

void AndroidVibration::CreateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                      int repeat) {
  const bool timingsOk =
      !timings.empty() && std::all_of(timings.begin(), timings.end(), [](std::int64_t t) { return t >= 0; });
  // -1 plays once, and any other value is the index to repeat from, so three timings allow -1 to
  // 2. The size is cast to int because comparing -1 with an unsigned size would turn it into a
  // huge number.
  const bool repeatOk = repeat >= -1 && repeat < static_cast<int>(timings.size());
  if (!timingsOk || !repeatOk) {
    engine::Log::Warning("Haptics: CreateWaveform needs non-negative timings and a repeat index in -1.." +
                         std::to_string(static_cast<int>(timings.size()) - 1) + ", got " +
                         std::to_string(timings.size()) + " timings, repeat " + std::to_string(repeat));
    return;
  }
  JNIEnv* env = Prepared();
  if (!env) return;
  if (!hasAmplituideControl()) {
    // Android reads bare timings as alternating off and on times, starting with off: {0, 50}
    // vibrates for 50 ms at once.
    VibratePattern(timings, repeat);
    return;
  }
  // Unlike in a one-shot, 0 is allowed here, as it makes a pause within the waveform.
  const bool amplitudesOk = amplitudes.size() == timings.size() &&
                            std::all_of(amplitudes.begin(), amplitudes.end(), [](int a) { return a >= 0 && a <= 255; });
  if (!amplitudesOk) {
    engine::Log::Warning("Haptics: CreateWaveform needs one amplitude in 0..255 per timing, got " +
                         std::to_string(amplitudes.size()) + " amplitudes for " + std::to_string(timings.size()) +
                         " timings");
    return;
  }
  LocalRef<> effect(env, NewWaveform(env, timings, amplitudes, repeat));
  if (Found(env, effect.Get(), "VibrationEffect.createWaveform failed")) VibrateEffect(effect.Get());
}

// Does not ask Prepared again; its callers have done so. The effect is only borrowed: prepared
// ones belong to the members, others to the caller's LocalRef.
void AndroidVibration::VibrateEffect(jobject effect) {
  JNIEnv* env = m_bridge->Env();
  if (!env) return;
  env->CallVoidMethod(vibrator, m_methods.vibrateEffect, effect);
  Succeeded(env, "Vibrator.vibrate(VibrationEffect) failed");
}

void AndroidVibration::VibrateMilliseconds(std::int64_t milliseconds) {
  JNIEnv* env = m_bridge->Env();
  if (!env) return;
  env->CallVoidMethod(vibrator, m_methods.vibrateMilliseconds, static_cast<jlong>(milliseconds));
  Succeeded(env, "Vibrator.vibrate(long) failed");
}

void AndroidVibration::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
  JNIEnv* env = m_bridge->Env();
  if (!env) return;
  LocalRef<jlongArray> array(env, NewLongs(env, pattern));
  if (!Found(env, array.Get(), "out of memory")) return;
  env->CallVoidMethod(vibrator, m_methods.vibratePattern, array.Get(), static_cast<jint>(repeat));
  Succeeded(env, "Vibrator.vibrate(long[], int) failed");
}

// Below the effects level, Soft and Rigid have no legacy timings and end here in silence. Light
// vibrates for 20 ms, while Success, {60, 200}, waits 60 ms and then vibrates for 200.
void AndroidVibration::PlayPlain(const HapticPattern& pattern) {
  if (!pattern.HasLegacy()) return;
  if (pattern.IsLegacyOneShot()) {
    VibrateMilliseconds(pattern.legacy[0]);
  } else {
    VibratePattern(pattern.legacy, HapticPattern::kNoRepeat);
  }
}

// ---- failures -----------------------------------------------------------------------------------

bool AndroidVibration::Succeeded(JNIEnv* env, const std::string& what) {
  // JNI permits very few calls while an exception is pending, so this check belongs directly after
  // the call it covers. An empty text means that nothing was thrown.
  const std::string exception = TakeJavaException(env);
  if (exception.empty()) return true;
  TurnOff(what + " (" + exception + ")");
  return false;
}

bool AndroidVibration::Found(JNIEnv* env, const void* found, const std::string& what) {
  // The exception goes first so that its text reaches the log; a null without an exception is
  // caught by the next test.
  if (!Succeeded(env, what)) return false;
  if (!found) TurnOff(what);
  return found != nullptr;
}

// A platform that failed once (a missing class, a refused permission) would fail on every pop, so
// haptics stay off and the log hears about it once.
void AndroidVibration::TurnOff(const std::string& why) {
  // Cleared on every failure, even when the warning has already been given.
  isInited = false;
  if (m_warned) return;
  m_warned = true;
  engine::Log::Warning("Haptics are off: " + why);
}

void AndroidVibration::Release(JNIEnv* env) {
  // Bound by reference so that the pointer inside the map is nulled too. Members never filled are
  // null and are skipped, which makes this work after a partial set-up.
  for (auto& [impact, effect] : impactVibrationEffects) DeleteGlobal(env, effect);
  for (auto& [notification, effect] : notificationVibrationEffects) DeleteGlobal(env, effect);
  DeleteGlobal(env, selectionEffect);
  DeleteGlobal(env, vibrationEffectClass);
  DeleteGlobal(env, vibrator);
  DeleteGlobal(env, m_vibratorClass);
  DeleteGlobal(env, m_versionClass);
}

}  // namespace Tremolux
