#include "publisher/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsLogTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(testing::TempDir()) / "analytics-log-tests" / test->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(AnalyticsLogTest, CallsBeforeOpenAreWrittenInOrderWhenItOpens) {
  AnalyticsLog log;
  log.Write({{"call", "first"}});
  log.Write({{"call", "second"}});
  log.Open(folder_);
  log.Write({{"call", "third"}});
  std::ifstream in(folder_ / AnalyticsLog::kFileName);
  std::string a, b, c;
  std::getline(in, a);
  std::getline(in, b);
  std::getline(in, c);
  EXPECT_EQ(a, R"({"call":"first"})");
  EXPECT_EQ(b, R"({"call":"second"})");
  EXPECT_EQ(c, R"({"call":"third"})");
}

// A folder the game cannot write to (here the file's name is taken by a folder, which stops root too)
// must not fill the log with one error per call: it is said once, and every call still reaches the log.
TEST_F(AnalyticsLogTest, AFileThatCannotBeAppendedToIsSaidOnce) {
  fs::create_directories(folder_ / AnalyticsLog::kFileName);
  engine::LogCapture capture;
  AnalyticsLog log;
  log.Open(folder_);
  for (int i = 0; i < 5; ++i) log.Write({{"call", "ReportEvent"}, {"value", i}});
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "analytics go to the log only"));
  EXPECT_TRUE(capture.Contains(R"({"call":"ReportEvent","value":4})"));
}

}  // namespace
