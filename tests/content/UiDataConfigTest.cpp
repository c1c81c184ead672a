/*
 * Checks that UI delays stored as float seconds read back as whole milliseconds, that item prices
 * come from the reward schedule picked in the settings, and that the shipped values stay as
 * chosen.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "content/UiDataConfig.h"

namespace {

TEST(UiDataConfigTimes, SecondsBecomeWholeMilliseconds) {
  UiDataConfig config;
  // The fraction is cut off, not rounded: 0.0015 s is 1.5 ms and gives 1, and 0.0009 s gives 0
  // where rounding would give 1.
  for (auto [seconds, ms] : {std::pair{0.0015f, 1}, {0.0009f, 0}, {1.2f, 1200}, {2.0f, 2000}, {0.0f, 0}}) {
    config.afterEndLevelTime = seconds;
    config.noThanksButtonShowDelay = seconds;
    config.delayToShowCrossOnRateUs = seconds;
    EXPECT_EQ(config.AfterEndLevelTime(), ms) << seconds;
    EXPECT_EQ(config.NoThanksButtonShowDelay(), ms) << seconds;
    EXPECT_EQ(config.DelayToShowCrossOnRateUs(), ms) << seconds;
  }
}

class UiDataConfigTest : public ContentFixture {};

TEST_F(UiDataConfigTest, PricesFollowTheActiveSchedule) {
  UiDataConfig& config = *Data().UiDataConfig();
  settings.levelRewardVersion = 2;
  const LevelRewardData& plain = *Data().m_levelRewardDataWithCurrency_with_v_1_0_3;
  EXPECT_EQ(config.FirstItemPrice(), plain.m_firstItemPrice);
  EXPECT_EQ(config.SingleRewardPrice(), plain.m_singleRewardPrice);
  settings.levelRewardVersion = 4;
  const LevelRewardData& older = *Data().m_levelRewardDataWithCurrency_with_v_1_0_1_4;
  EXPECT_EQ(config.ThirdItemPrice(), older.m_thirdItemPrice);
  EXPECT_EQ(config.PopItSkinPrice(), older.m_popItSkinPrice);
  // If the two schedules had equal prices, the checks above would pass for the wrong one too.
  EXPECT_NE(config.ThirdItemPrice(), plain.m_thirdItemPrice);
}

TEST_F(UiDataConfigTest, TheShippedTimingsAreThoseChosenForPlay) {
  const UiDataConfig& config = *Data().UiDataConfig();
  EXPECT_EQ(config.CoinValue(), 5);
  EXPECT_EQ(config.AfterEndLevelTime(), 1200);
  EXPECT_EQ(config.LevelToShowRateUs(), 6);
}

}  // namespace
