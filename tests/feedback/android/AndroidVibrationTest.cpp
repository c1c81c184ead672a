#include "feedback/android/AndroidVibration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "feedback/VibroManager.h"
#include "tests/engine/platform/android/TestBridge.h"
#include "tests/feedback/android/JavaPlatform.h"

namespace Tremolux {
namespace {

using engine::test::TestBridge;
using Testing::JavaPlatform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Calls = std::vector<std::string>;

// Keeps, in order, the calls whose text begins with "vibrate(". rfind with position 0 can match
// only at the start, so "hasVibrator()" and "createOneShot(20,30)" are dropped while
// "vibrate(OneShot(20,30))" stays.
std::vector<std::string> Vibrations(const Calls& calls) {
  Calls vibrations;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(vibrations),
               [](const std::string& call) { return call.rfind("vibrate(", 0) == 0; });
  return vibrations;
}

class AndroidVibrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Java().Reset(26);
    // Throws away what the JVM printed earlier, so that the check in TearDown blames this test
    // only for its own output.
    Java().TakeJvmOutput();
  }

  void TearDown() override {
    // The reset comes first so that the two checks below also cover whatever it makes the platform
    // do. Objects local to the test body are already destroyed by now.
    VibroManager::Reset();
    EXPECT_FALSE(Java().Env()->ExceptionCheck()) << "a Java exception was left pending";
    EXPECT_EQ(Java().TakeJvmOutput(), "") << "the JVM reported JNI misuse";
  }

  static JavaPlatform& Java() { return JavaPlatform::Get(); }

  // The defaults give a working Java side. To break it, a test passes another activity class, an
  // empty name for no activity, or a map from a Java class name to the class that is looked up in
  // its place.
  static std::unique_ptr<AndroidVibration> Make(std::string activity = TestBridge::kActivity,
                                                std::map<std::string, std::string> renames = {}) {
    return std::make_unique<AndroidVibration>(std::make_unique<TestBridge>(std::move(activity), std::move(renames)));
  }

  // Set up at `sdk`, with the calls of the set-up already taken.
  static std::unique_ptr<AndroidVibration> Ready(int sdk) {
    // Reset puts the switches back as well, so a test must call SetSwitch after Ready; a switch
    // set earlier would be lost.
    Java().Reset(sdk);
    auto vibration = Make();
    EXPECT_TRUE(vibration->IsInited());
    Java().TakeCalls();
    return vibration;
  }

  // Built anew for each test, so the counts of warnings start at zero.
  engine::LogCapture m_log;
};

// ---- what each feedback plays -------------------------------------------------------------------

struct FeedbackCase {
  const char* name;
  // Takes the interface rather than AndroidVibration, so a row can use only what the manager could
  // also ask for.
  std::function<void(IHapticsPlatform&)> play;
  const char* fromApi26;  // null: nothing vibrates
  const char* belowApi26;
};

// A one-shot reads as milliseconds, then amplitude; a waveform as timings, amplitudes and repeat
// index, where -1 means no repeat. Success from API 26 is 60 ms at strength 10 followed by 255 ms
// at 40. Below 26 the pattern alternates off and on, so [60, 200] waits 60 ms and then vibrates
// for 200. Durations may differ between the two columns: Medium is 50 ms in one and 70 in the
// other.
const FeedbackCase kFeedback[] = {
    {"Selection", [](IHapticsPlatform& p) { p.Selection(); }, "vibrate(OneShot(1,1))", "vibrate(1)"},
    {"Light", [](IHapticsPlatform& p) { p.Impact(ImpactFeedback::Light); }, "vibrate(OneShot(20,30))", "vibrate(20)"},
    {"Medium", [](IHapticsPlatform& p) { p.Impact(ImpactFeedback::Medium); }, "vibrate(OneShot(50,45))",
     "vibrate(70)"},
    {"Heavy", [](IHapticsPlatform& p) { p.Impact(ImpactFeedback::Heavy); }, "vibrate(OneShot(80,60))",
     "vibrate(120)"},
    {"Soft", [](IHapticsPlatform& p) { p.Impact(ImpactFeedback::Soft); }, "vibrate(OneShot(20,20))", nullptr},
    {"Rigid", [](IHapticsPlatform& p) { p.Impact(ImpactFeedback::Rigid); }, "vibrate(OneShot(100,60))", nullptr},
    {"Success", [](IHapticsPlatform& p) { p.Notification(NotificationFeedback::Success); },
     "vibrate(Waveform([60, 255],[10, 40],-1))", "vibrate([60, 200],-1)"},
    {"Warning", [](IHapticsPlatform& p) { p.Notification(NotificationFeedback::Warning); },
     "vibrate(OneShot(130,50))", "vibrate(130)"},
    {"Error", [](IHapticsPlatform& p) { p.Notification(NotificationFeedback::Error); },
     "vibrate(Waveform([60, 130, 60],[10, 150, 60],-1))", "vibrate([60, 130, 30],-1)"},
};

// Calls the platform directly, without the manager's check for being active, so it also reaches a
// platform whose set-up failed.
void PlayEveryFeedback(IHapticsPlatform& platform) {
  for (const FeedbackCase& feedback : kFeedback) feedback.play(platform);
}

struct Device {
  int sdk;
  bool hasAmplitudeControl;
};

// GoogleTest finds this by argument-dependent lookup; otherwise it would print the parameter as
// raw bytes.
void PrintTo(const Device& device, std::ostream* out) { *out << "API " << device.sdk; }

class AndroidFeedbackTable : public AndroidVibrationTest, public ::testing::WithParamInterface<Device> {};

// The prepared effects play whether or not the device reports amplitude control.
TEST_P(AndroidFeedbackTable, EachFeedbackReachesTheVibratorAsTabled) {
  const Device device = GetParam();
  auto vibration = Ready(device.sdk);
  // Has to follow Ready, whose reset would undo it.
  Java().SetSwitch("hasAmplitudeControl", device.hasAmplitudeControl);
  for (const FeedbackCase& feedback : kFeedback) {
    SCOPED_TRACE(feedback.name);
    feedback.play(*vibration);
    const char* expected = device.sdk >= 26 ? feedback.fromApi26 : feedback.belowApi26;
    // The whole record is compared, so playing a prepared effect may neither build an effect nor
    // ask about amplitude control. A null entry expects an empty record.
    EXPECT_EQ(Java().TakeCalls(), expected ? Calls{expected} : Calls{});
  }
  EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

// 25 and 26 lie on either side of the change of API, and 26 runs with and without amplitude
// control. The suffix keeps those two names apart, as test names must be unique:
// Api26WithAmplitude and Api26.
INSTANTIATE_TEST_SUITE_P(Devices, AndroidFeedbackTable,
                         ::testing::Values(Device{21, false}, Device{25, false}, Device{26, true}, Device{26, false},
                                           Device{34, true}),
                         [](const auto& info) {
                           return "Api" + std::to_string(info.param.sdk) +
                                  (info.param.hasAmplitudeControl ? "WithAmplitude" : "");
                         });

TEST_F(AndroidVibrationTest, FromApi26TheEffectsAreBuiltOnceAtSetUp) {
  // Make is used instead of Ready because Ready would discard the set-up calls this test wants to
  // see. SetUp has already chosen API 26.
  auto vibration = Make();
  ASSERT_TRUE(vibration->IsInited());
  EXPECT_THAT(Java().TakeCalls(),
              ElementsAre("getSystemService(vibrator)", "createOneShot(1,1)", "createOneShot(20,30)",
                          "createOneShot(50,45)", "createOneShot(80,60)", "createOneShot(20,20)",
                          "createOneShot(100,60)", "createWaveform([60, 255],[10, 40],-1)", "createOneShot(130,50)",
                          "createWaveform([60, 130, 60],[10, 150, 60],-1)"));
  for (int round = 0; round < 3; ++round) PlayEveryFeedback(*vibration);
  const Calls calls = Java().TakeCalls();
  EXPECT_EQ(Vibrations(calls).size(), calls.size()) << "nothing but vibrations after set-up";
  // Nine feedbacks in three rounds give 27 calls, since at API 26 no row is silent.
  EXPECT_EQ(calls.size(), 3 * std::size(kFeedback));
}

TEST_F(AndroidVibrationTest, BelowApi26NoEffectClassIsTouched) {
  Java().Reset(25);
  // A phone before API 26 has no VibrationEffect and no hasAmplitudeControl.
  auto vibration = Make(TestBridge::kActivity, {{"android/os/VibrationEffect", TestBridge::kMissingClass}});
  ASSERT_TRUE(vibration->IsInited());
  EXPECT_FALSE(vibration->hasAmplituideControl());
  // The record is taken after the amplitude query, so this single entry also shows that the query
  // was answered without a recorded Java call.
  EXPECT_THAT(Java().TakeCalls(), ElementsAre("getSystemService(vibrator)"));
  EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

// ---- through the manager, as the game asks --------------------------------------------------------

TEST_F(AndroidVibrationTest, ABubblePopIsSilentOnApi25AndAShortSoftTapOnApi26) {
  const std::pair<int, Calls> cases[] = {{25, {}}, {26, {"vibrate(OneShot(20,20))"}}};
  for (const auto& [sdk, expected] : cases) {
    SCOPED_TRACE(sdk);
    // The manager is not reset between the two cases; the new platform replaces the one before it.
    VibroManager::SetPlatform(Ready(sdk));
    VibroManager::ChangeState(true);
    ASSERT_TRUE(VibroManager::IsActive());
    // Drops whatever was recorded while the state and support were being settled, so the
    // comparison below sees the impact alone.
    Java().TakeCalls();
    VibroManager::Impact(ImpactFeedback::Soft);
    EXPECT_EQ(Java().TakeCalls(), expected);
  }
}

TEST_F(AndroidVibrationTest, ADeviceWithoutVibratorKeepsHapticsInactiveAndNothingVibrates) {
  // Set before Make, and Ready is avoided, so the device has no vibrator from the very start of
  // set-up.
  Java().SetSwitch("hasVibrator", false);
  VibroManager::SetPlatform(Make());
  VibroManager::ChangeState(true);
  EXPECT_FALSE(VibroManager::IsActive());
  VibroManager::Selection();
  for (ImpactFeedback impact : {ImpactFeedback::Soft, ImpactFeedback::Medium, ImpactFeedback::Heavy}) {
    VibroManager::Impact(impact);
  }
  VibroManager::Notification(NotificationFeedback::Success);
  const Calls calls = Java().TakeCalls();
  // Shows that the device was really asked, so haptics are inactive because of its answer and not
  // because set-up broke off early.
  EXPECT_THAT(calls, ::testing::Contains("hasVibrator()"));
  EXPECT_THAT(Vibrations(calls), IsEmpty());
  EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u) << "a phone without vibrator is not a fault";
}

// ---- a broken Java side -------------------------------------------------------------------------

struct BrokenCase {
  const char* name;
  int sdk;
  std::string activity;
  // Maps a class name the code asks for to the one found instead.
  std::map<std::string, std::string> renames;
  const char* serviceSwitchOff;  // a Calls switch to turn off, or null
  // Compared as a substring, since several rows stop partway through the text of the Java
  // exception.
  const char* warning;
};

// Each row breaks one step of set-up and leaves the others working. NoCreateWaveform, for example,
// swaps in a class that can be found but lacks the method, so the lookup fails one step later than
// with a missing class. The missing VibrationEffect counts as a fault only from API 26; the test
// for API 25 makes the same swap and expects no warning.
const BrokenCase kBroken[] = {
    {"NoBuildVersion", 26, TestBridge::kActivity, {{"android/os/Build$VERSION", TestBridge::kMissingClass}}, nullptr,
     "Haptics are off: class android/os/Build$VERSION not found (java.lang.NoClassDefFoundError"},
    {"NoVibratorClass", 26, TestBridge::kActivity, {{"android/os/Vibrator", TestBridge::kMissingClass}}, nullptr,
     "Haptics are off: class android/os/Vibrator not found (java.lang.NoClassDefFoundError"},
    {"NoVibrationEffectOnApi26", 26, TestBridge::kActivity,
     {{"android/os/VibrationEffect", TestBridge::kMissingClass}}, nullptr,
     "Haptics are off: class android/os/VibrationEffect not found (java.lang.NoClassDefFoundError"},
    {"NoCreateWaveform", 26, TestBridge::kActivity,
     {{"android/os/VibrationEffect", "poppuzzle/test/VibrationEffectWithoutWaveform"}}, nullptr,
     "Haptics are off: method VibrationEffect.createWaveform([J[II) not found (java.lang.NoSuchMethodError"},
    {"ActivityWithoutGetSystemService", 26, "java/lang/Object", {}, nullptr,
     "Haptics are off: the activity has no getSystemService(String) (java.lang.NoSuchMethodError"},
    {"NoActivity", 26, "", {}, nullptr, "Haptics are off: no current activity"},
    {"NoVibratorService", 25, TestBridge::kActivity, {}, "serviceAvailable", "Haptics are off: no vibrator service"},
};

// Prints the row's name in failure messages in place of its bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class AndroidBrokenTable : public AndroidVibrationTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AndroidBrokenTable, LeavesHapticsInactiveWithOneWarning) {
  const BrokenCase& broken = GetParam();
  Java().Reset(broken.sdk);
  // This must stand between Reset, which would turn the switch on again, and Make, which looks the
  // service up.
  if (broken.serviceSwitchOff) Java().SetSwitch(broken.serviceSwitchOff, false);
  auto vibration = Make(broken.activity, broken.renames);
  // The manager owns the platform after the move. The raw pointer lets the test call it directly,
  // because the inactive manager would hold the requests back.
  AndroidVibration* android = vibration.get();
  VibroManager::SetPlatform(std::move(vibration));
  VibroManager::ChangeState(true);

  EXPECT_FALSE(VibroManager::IsActive());
  // Three rounds of nine feedbacks and two general calls make 33 requests, and the warning from
  // the failure must still be the only one.
  for (int round = 0; round < 3; ++round) {
    PlayEveryFeedback(*android);
    android->CreateOneShot(30, 100);
    android->CreateWaveform({10, 20}, {100, 0}, -1);
  }
  EXPECT_FALSE(android->IsSupport());
  EXPECT_FALSE(android->IsSupportIntensityLevel());
  EXPECT_THAT(Vibrations(Java().TakeCalls()), IsEmpty());
  // An assertion rather than an expectation, because the next line reads the first log entry and
  // needs it to exist.
  ASSERT_EQ(m_log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_THAT(m_log.Lines()[0].text, HasSubstr(broken.warning));
}

INSTANTIATE_TEST_SUITE_P(Broken, AndroidBrokenTable, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// SDL could not reach the Java VM (a thread that was never attached, a broken start-up).
TEST_F(AndroidVibrationTest, WithoutAJavaVmHapticsStayInactiveWithOneWarning) {
  struct NoJavaVm final : IAndroidBridge {
    JNIEnv* Env() override { return nullptr; }
    jobject Activity() override { return nullptr; }
  };
  // Built by hand because Make always supplies a TestBridge, which has a working environment.
  auto vibration = std::make_unique<AndroidVibration>(std::make_unique<NoJavaVm>());
  AndroidVibration* android = vibration.get();
  VibroManager::SetPlatform(std::move(vibration));
  VibroManager::ChangeState(true);
  EXPECT_FALSE(VibroManager::IsActive());
  for (int round = 0; round < 3; ++round) {
    PlayEveryFeedback(*android);
    android->CreateOneShot(30, 100);
  }
  // With no environment to read the version from, the answer is 0 and not an error.
  EXPECT_EQ(android->sdkVersion(), 0);
  EXPECT_THAT(Java().TakeCalls(), IsEmpty());
  ASSERT_EQ(m_log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(m_log.Lines()[0].text, "Haptics are off: no JNI environment");
}

// Without amplitude control the amplitude is not used, so it is not checked either.
TEST_F(AndroidVibrationTest, AOneShotWithoutAmplitudeControlIgnoresTheAmplitude) {
  auto vibration = Ready(26);
  Java().SetSwitch("hasAmplitudeControl", false);
  vibration->CreateOneShot(40, 0);
  // The amplitude query is recorded too, so the list is filtered. The amplitude of 0 causes no
  // warning here, although it is rejected where amplitude control is present.
  EXPECT_THAT(Vibrations(Java().TakeCalls()), ElementsAre("vibrate(40)"));
  EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AndroidVibrationTest, ARefusedVibrationTurnsHapticsOffWithOneWarning) {
  auto vibration = Ready(26);
  // Turned on after set-up has succeeded, so the failure comes from the first vibration. Later
  // requests must stay quiet, and TearDown checks that the Java exception was cleared.
  Java().SetSwitch("refuseVibrate", true);
  for (int round = 0; round < 3; ++round) PlayEveryFeedback(*vibration);
  EXPECT_FALSE(vibration->IsSupport());
  EXPECT_THAT(Vibrations(Java().TakeCalls()), IsEmpty());
  ASSERT_EQ(m_log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(m_log.Lines()[0].text,
            "Haptics are off: Vibrator.vibrate(VibrationEffect) failed (java.lang.SecurityException: vibrating "
            "requires android.permission.VIBRATE)");
}

// ---- queries ------------------------------------------------------------------------------------

TEST_F(AndroidVibrationTest, IntensityLevelNeedsApi26AVibratorAndAmplitudeControl) {
  struct Case {
    int sdk;
    bool hasVibrator;
    bool hasAmplitudeControl;
    bool support;
    bool intensity;
  };
  // Intensity needs all three conditions. The row for API 25 has both switches on and still
  // expects false, because the version rules it out; the third row has amplitude control but no
  // vibrator, so both answers are false.
  const Case cases[] = {
      {26, true, true, true, true},   {26, true, false, true, false}, {26, false, true, false, false},
      {25, true, true, true, false},  {30, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sdk " << c.sdk << " vibrator " << c.hasVibrator << " amplitude "
                                    << c.hasAmplitudeControl);
    auto vibration = Ready(c.sdk);
    Java().SetSwitch("hasVibrator", c.hasVibrator);
    Java().SetSwitch("hasAmplitudeControl", c.hasAmplitudeControl);
    EXPECT_EQ(vibration->IsSupport(), c.support);
    EXPECT_EQ(vibration->IsSupportIntensityLevel(), c.intensity);
    EXPECT_EQ(vibration->sdkVersion(), c.sdk);
  }
}

TEST_F(AndroidVibrationTest, SdkVersionIsReadOnEveryCall) {
  auto vibration = Ready(26);
  // Changes only the version number and leaves the object as set up at 26, so a value remembered
  // from set-up would be seen here.
  Java().SetSdk(31);
  EXPECT_EQ(vibration->sdkVersion(), 31);
}

// ---- general operations -------------------------------------------------------------------------

struct GeneralCase {
  const char* name;
  Device device;
  std::function<void(AndroidVibration&)> run;
  // The complete record in order, including the question about amplitude control, not just the
  // vibrations.
  Calls expected;
};

// With amplitude control an effect is built and played on each call; without it the plain duration
// or pattern is used and the amplitudes are dropped. API 25 does not even ask. There an empty
// amplitude list is accepted, as the last row shows, while the repeat index, 2 or -1, is passed on
// unchanged.
const GeneralCase kGeneral[] = {
    {"OneShotWithAmplitude", {26, true}, [](AndroidVibration& v) { v.CreateOneShot(40, 100); },
     {"hasAmplitudeControl()", "createOneShot(40,100)", "vibrate(OneShot(40,100))"}},
    {"OneShotWithoutAmplitude", {26, false}, [](AndroidVibration& v) { v.CreateOneShot(40, 100); },
     {"hasAmplitudeControl()", "vibrate(40)"}},
    {"OneShotOnApi25", {25, false}, [](AndroidVibration& v) { v.CreateOneShot(40, 100); }, {"vibrate(40)"}},
    {"WaveformWithAmplitude", {26, true},
     [](AndroidVibration& v) { v.CreateWaveform({0, 50, 100, 50}, {0, 200, 0, 120}, 2); },
     {"hasAmplitudeControl()", "createWaveform([0, 50, 100, 50],[0, 200, 0, 120],2)",
      "vibrate(Waveform([0, 50, 100, 50],[0, 200, 0, 120],2))"}},
    {"WaveformWithoutAmplitude", {26, false},
     [](AndroidVibration& v) { v.CreateWaveform({0, 50, 100, 50}, {0, 200, 0, 120}, -1); },
     {"hasAmplitudeControl()", "vibrate([0, 50, 100, 50],-1)"}},
    {"WaveformOnApi25", {25, false}, [](AndroidVibration& v) { v.CreateWaveform({0, 50}, {}, -1); },
     {"vibrate([0, 50],-1)"}},
};

TEST_F(AndroidVibrationTest, GeneralOperationsUseEffectsOnlyWithAmplitudeControl) {
  for (const GeneralCase& c : kGeneral) {
    SCOPED_TRACE(c.name);
    auto vibration = Ready(c.device.sdk);
    Java().SetSwitch("hasAmplitudeControl", c.device.hasAmplitudeControl);
    c.run(*vibration);
    EXPECT_EQ(Java().TakeCalls(), c.expected);
  }
  EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AndroidVibrationTest, GeneralOperationsRejectBadArgumentsAndStayOn) {
  // These rows mark the limits: a one-shot amplitude of 0 or 256 is refused, but 0 inside a
  // waveform is a valid pause in the table above. A repeat index must point into the timings, so
  // with two entries 2 is already too large.
  const std::pair<const char*, std::function<void(AndroidVibration&)>> cases[] = {
      {"zero duration", [](AndroidVibration& v) { v.CreateOneShot(0, 100); }},
      {"amplitude 0", [](AndroidVibration& v) { v.CreateOneShot(20, 0); }},
      {"amplitude 256", [](AndroidVibration& v) { v.CreateOneShot(20, 256); }},
      {"no timings", [](AndroidVibration& v) { v.CreateWaveform({}, {}, -1); }},
      {"negative timing", [](AndroidVibration& v) { v.CreateWaveform({10, -5}, {10, 10}, -1); }},
      {"repeat past the end", [](AndroidVibration& v) { v.CreateWaveform({10, 20}, {10, 10}, 2); }},
      {"too few amplitudes", [](AndroidVibration& v) { v.CreateWaveform({10, 20}, {10}, -1); }},
      {"amplitude 300 in a waveform", [](AndroidVibration& v) { v.CreateWaveform({10, 20}, {10, 300}, -1); }},
  };
  auto vibration = Ready(26);
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    // One object serves all the cases, so the log is cleared to count a single warning for each.
    // Sharing it also shows that a rejected call does not switch haptics off.
    m_log.Clear();
    run(*vibration);
    EXPECT_THAT(Vibrations(Java().TakeCalls()), IsEmpty());
    ASSERT_EQ(m_log.Count(engine::LogLevel::Warning), 1u);
    // This prefix belongs to a rejected call; a lasting failure starts with "Haptics are off"
    // instead.
    EXPECT_THAT(m_log.Lines()[0].text, HasSubstr("Haptics: Create"));
  }
  vibration->Impact(ImpactFeedback::Light);
  EXPECT_EQ(Java().TakeCalls(), Calls{"vibrate(OneShot(20,30))"});
}

// A game's main thread never returns to Java, so a leaked local reference would pile up for the
// whole session; -Xcheck:jni reports a frame that outgrows its capacity.
TEST_F(AndroidVibrationTest, RepeatedFeedbackLeavesNoLocalReferencesBehind) {
  for (int sdk : {25, 26}) {
    JNIEnv* env = Java().Env();
    // The frame is opened before set-up so that its references count too. Fifty rounds of twelve
    // calls make 600, so even one reference leaked by a single kind of call would far exceed the
    // capacity of 16.
    ASSERT_EQ(env->PushLocalFrame(16), 0);
    auto vibration = Ready(sdk);
    for (int round = 0; round < 50; ++round) {
      PlayEveryFeedback(*vibration);
      vibration->IsSupportIntensityLevel();
      vibration->CreateOneShot(10, 10);
      vibration->CreateWaveform({10, 20}, {10, 20}, -1);
    }
    Java().TakeCalls();
    // Frees the local references made since the push. The vibration object is destroyed only after
    // this, so it cannot depend on them.
    env->PopLocalFrame(nullptr);
  }
  EXPECT_THAT(Java().TakeJvmOutput(), Not(HasSubstr("local refs")));
}

TEST_F(AndroidVibrationTest, AnImpactOutsideTheEnumerationIsRejected) {
  auto vibration = Ready(26);
  // A cast can produce a value with no effect behind it. One value above the range and one below
  // it are tried, and the empty record afterwards shows that nothing reached Java before the
  // exception.
  EXPECT_THROW(vibration->Impact(static_cast<ImpactFeedback>(5)), std::out_of_range);
  EXPECT_THROW(vibration->Notification(static_cast<NotificationFeedback>(-1)), std::out_of_range);
  EXPECT_THAT(Java().TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace Tremolux
