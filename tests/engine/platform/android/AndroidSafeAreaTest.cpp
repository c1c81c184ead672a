#include "engine/platform/android/AndroidSafeArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/platform/android/StandInPhone.h"
#include "tests/engine/platform/android/TestBridge.h"
#include "tests/engine/platform/android/TestJvm.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class AndroidSafeAreaTest : public ::testing::Test {
 protected:
  void SetUp() override { Jvm().TakeOutput(); }
  void TearDown() override {
    EXPECT_FALSE(Jvm().Env()->ExceptionCheck()) << "a Java exception was left pending";
    EXPECT_EQ(Jvm().TakeOutput(), "") << "the JVM reported JNI misuse";
  }

  static TestJvm& Jvm() { return TestJvm::Get(); }

  static void Play(const Phone& phone) { StandInPhone::Play(phone); }
  static std::vector<std::string> TakeCalls() { return StandInPhone::TakeCalls(); }

  // Turns the insets into an array in the order left, top, right, bottom, so that they compare
  // with the Sides a phone was given. No insets stay an empty optional, which differs from four
  // zeros.
  static std::optional<Sides> Read(AndroidSafeArea& area) {
    const std::optional<ScreenInsets> insets = area.Insets();
    if (!insets) return std::nullopt;
    return Sides{insets->left, insets->top, insets->right, insets->bottom};
  }
};

// One phone and what reading it must give; an empty expected value means that there are no insets.
struct CutoutCase {
  const char* name;
  Phone phone;
  std::optional<Sides> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes.
void PrintTo(const CutoutCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AndroidCutoutTest : public AndroidSafeAreaTest, public ::testing::WithParamInterface<CutoutCase> {};

TEST_P(AndroidCutoutTest, TheSafeInsetsOfTheCutoutAreTheInsets) {
  Play(GetParam().phone);
  TestBridge bridge;
  AndroidSafeArea area(bridge);
  LogCapture log;
  EXPECT_EQ(Read(area), GetParam().expected);
  // A missing cutout or an unattached view is an ordinary state, so it must not be logged.
  EXPECT_TRUE(log.Lines().empty());
}

// The phone's fields are the SDK level, whether the view is attached, and the cutout.
// NotYetLaidOut has a cutout of 80 but no attached view, so it gives nothing. In the last row -4
// and -1 become 0 while the 80 stays, giving 0, 80, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Phones, AndroidCutoutTest,
    ::testing::Values(CutoutCase{"NotchAtTheTop", {28, true, Sides{0, 120, 0, 0}}, Sides{0, 120, 0, 0}},
                      CutoutCase{"TurnedWithTheNotchLeft", {33, true, Sides{96, 0, 0, 63}}, Sides{96, 0, 0, 63}},
                      CutoutCase{"NoCutout", {30, true, std::nullopt}, std::nullopt},
                      CutoutCase{"NotYetLaidOut", {29, false, Sides{0, 80, 0, 0}}, std::nullopt},
                      CutoutCase{"NegativeSidesCountAsNone", {28, true, Sides{-4, 80, 0, -1}}, Sides{0, 80, 0, 0}}),
    [](const ::testing::TestParamInfo<CutoutCase>& info) { return std::string(info.param.name); });

TEST_F(AndroidSafeAreaTest, BeforeAndroid9OrWithoutAnActivityTheWindowIsNotAsked) {
  // This phone does have a cutout, so an empty answer can come only from the API level being one
  // too low.
  Play({AndroidSafeArea::kCutoutApiLevel - 1, true, Sides{0, 120, 0, 0}});
  TestBridge bridge;
  AndroidSafeArea area(bridge);
  EXPECT_EQ(Read(area), std::nullopt);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  Play({AndroidSafeArea::kCutoutApiLevel, true, Sides{0, 120, 0, 0}});
  // Here the level is high enough, and the missing activity alone must stop the read before any
  // Java call.
  TestBridge noActivity("");
  AndroidSafeArea early(noActivity);
  EXPECT_EQ(Read(early), std::nullopt);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The same object answered nothing at the lower level; it must answer now, so the earlier result
  // may not be remembered.
  EXPECT_EQ(Read(area), (Sides{0, 120, 0, 0}));
  EXPECT_THAT(TakeCalls(), ElementsAre("getWindow", "getDecorView", "getRootWindowInsets", "getDisplayCutout",
                                       "getSafeInsetLeft", "getSafeInsetTop", "getSafeInsetRight",
                                       "getSafeInsetBottom"));
}

// The cutout moves with the orientation, so every call reads it again.
TEST_F(AndroidSafeAreaTest, EveryCallReadsTheCutoutAfresh) {
  TestBridge bridge;
  AndroidSafeArea area(bridge);
  Play({28, true, Sides{0, 120, 0, 0}});
  EXPECT_EQ(Read(area), (Sides{0, 120, 0, 0}));
  Play({28, true, Sides{120, 0, 0, 0}});
  EXPECT_EQ(Read(area), (Sides{120, 0, 0, 0}));
}

TEST_F(AndroidSafeAreaTest, AThrowingDeviceLeavesTheWholeScreenWithOneWarning) {
  // The last field names the getter that throws. Left is read before top, so the failure comes
  // midway, and the side already read must not be returned alone.
  Play({28, true, Sides{0, 120, 0, 0}, "getSafeInsetTop"});
  TestBridge bridge;
  AndroidSafeArea area(bridge);
  LogCapture log;
  EXPECT_EQ(Read(area), std::nullopt);
  // The second read fails in the same way but may not add a second line to the log.
  EXPECT_EQ(Read(area), std::nullopt);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("DisplayCutout.getSafeInsetTop()"));
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("java.lang.IllegalStateException: getSafeInsetTop refused by the test"));
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("the whole screen is used"));

  // a class the device lacks reads as no safe area too
  Play({28, true, Sides{0, 120, 0, 0}});
  // The rename sends the lookup of this one class to a name that does not exist, while the other
  // classes resolve as usual.
  TestBridge older(TestBridge::kActivity, {{"android/os/Build$VERSION", TestBridge::kMissingClass}});
  AndroidSafeArea withoutVersion(older);
  EXPECT_EQ(Read(withoutVersion), std::nullopt);
}

// The game's main thread never returns to Java, so a leaked local reference would pile up for the
// whole session; -Xcheck:jni reports a frame that outgrows its capacity.
TEST_F(AndroidSafeAreaTest, RepeatedReadsLeaveNoLocalReferencesBehind) {
  JNIEnv* env = Jvm().Env();
  // A single reference leaked per read would make 100 in a frame asked to hold 16.
  ASSERT_EQ(env->PushLocalFrame(16), 0);
  Play({28, true, Sides{0, 120, 0, 0}});
  TestBridge bridge;
  AndroidSafeArea area(bridge);
  for (int round = 0; round < 100; ++round) Read(area);
  // Each read makes eight recorded calls, so about 800 entries are taken here and do not reach a
  // later test.
  TakeCalls();
  env->PopLocalFrame(nullptr);
  EXPECT_THAT(Jvm().TakeOutput(), Not(HasSubstr("local refs")));
}

}  // namespace
}  // namespace engine::test
