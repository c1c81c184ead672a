#include "engine/platform/android/AndroidAssetList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// Packed out of sorted order on purpose of the comparison: deep/b2.json stands before b3.json here
// but after it in the expected listings.
const std::vector<std::string> kPackage = {
    "Levels/Bonus/b1.json", "Levels/Bonus/deep/b2.json", "Levels/Bonus/b3.json",
    "Levels/Level1.json",   "Scenes/Game.json",          "config/publisher_settings.json",
};

class AndroidAssetListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops what the JVM printed earlier, so TearDown judges this test by its own output.
    Jvm().TakeOutput();
    StandInPhone::Pack(kPackage);
  }
  void TearDown() override {
    EXPECT_FALSE(Jvm().Env()->ExceptionCheck()) << "a Java exception was left pending";
    EXPECT_EQ(Jvm().TakeOutput(), "") << "the JVM reported JNI misuse";
  }

  static TestJvm& Jvm() { return TestJvm::Get(); }

  // Must stay above the list, which is built from it: members are constructed in declaration
  // order.
  TestBridge bridge;
  AndroidAssetList list{bridge};
};

TEST_F(AndroidAssetListTest, EveryFileBelowAFolderIsListedRelativeToIt) {
  EXPECT_THAT(list.Files("Levels/Bonus"), ElementsAre("b1.json", "b3.json", "deep/b2.json"));
  EXPECT_THAT(list.Files("Levels"), ElementsAre("Bonus/b1.json", "Bonus/b3.json", "Bonus/deep/b2.json", "Level1.json"));
  EXPECT_THAT(list.Files(""), ElementsAre("Levels/Bonus/b1.json", "Levels/Bonus/b3.json", "Levels/Bonus/deep/b2.json",
                                          "Levels/Level1.json", "Scenes/Game.json", "config/publisher_settings.json"));
}

TEST_F(AndroidAssetListTest, AMissingFolderOrNoActivityListsNothing) {
  EXPECT_THAT(list.Files("Levels/Nowhere"), IsEmpty());
  // An empty class name makes the bridge return a null activity.
  TestBridge noActivity("");
  AndroidAssetList early(noActivity);
  EXPECT_THAT(early.Files("Levels"), IsEmpty());
}

TEST_F(AndroidAssetListTest, AFolderThatCannotBeListedIsLeftOutWithOneWarning) {
  StandInPhone::Pack(kPackage, "Levels/Bonus/deep");
  LogCapture log;
  // the folder that threw reads as a file that will not open; the rest is listed
  EXPECT_THAT(list.Files("Levels/Bonus"), ElementsAre("b1.json", "b3.json", "deep"));
  // Meets the refused folder a second time, yet the log must still hold a single line.
  list.Files("Levels");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("AssetManager.list(\"Levels/Bonus/deep\")"));
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("java.io.IOException: cannot list Levels/Bonus/deep"));
}

// The game's main thread never returns to Java, so a leaked local reference would pile up for the
// whole session; -Xcheck:jni reports a frame that outgrows its capacity.
TEST_F(AndroidAssetListTest, RepeatedListingsLeaveNoLocalReferencesBehind) {
  JNIEnv* env = Jvm().Env();
  // One reference left behind per round would make 50, well over the 16 this frame was asked to
  // hold.
  ASSERT_EQ(env->PushLocalFrame(16), 0);
  for (int round = 0; round < 50; ++round) list.Files("");
  StandInPhone::TakeCalls();
  env->PopLocalFrame(nullptr);
  EXPECT_THAT(Jvm().TakeOutput(), Not(HasSubstr("local refs")));
}

}  // namespace
}  // namespace engine::test
