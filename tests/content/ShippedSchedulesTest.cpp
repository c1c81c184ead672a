/*
 * Simulates a player's run through the shipped reward schedules, one parameter row per schedule.
 * For each level the test stores the level, asks the schedule for its reward, resolves that reward
 * and then moves the index on, so every answer depends on the steps before it. The expected reward
 * is worked out here from the schedule's own start and interval fields, so changed intervals are
 * followed without editing the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentFixture.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Ties a schedule to the two settings that must select it.
struct ShippedSchedule {
  const char* name;
  // A pointer to member, because the rows are built without a data manager; the test applies it to
  // the loaded one.
  LevelRewardData* Game::DataManager::*field;
  int version;
  int hallFame;
};

// Levels before a recurrence's start hit too: their quotient is negative.
bool Hits(int numerator, int denominator) { return numerator <= 0 || numerator % denominator == 0; }

class ShippedSchedulesTest : public ContentFixture, public ::testing::WithParamInterface<ShippedSchedule> {};

// A fresh player goes through 150 levels taking every reward: each entry of the list is due exactly
// at its level, in list order, and after the list the rewards recur as the schedule's intervals say.
TEST_P(ShippedSchedulesTest, OneHundredFiftyLevelsGiveTheListThenTheRecurringRewards) {
  settings.levelRewardVersion = GetParam().version;
  settings.isEnableHallFame = GetParam().hallFame;
  LevelRewardData* schedule = Data().*GetParam().field;
  ASSERT_NE(schedule, nullptr);
  // The version and switch must lead the data manager to this very schedule, or the run would
  // check one that these settings do not use.
  ASSERT_EQ(Data().LevelRewardData(), schedule);
  ASSERT_TRUE(schedule->Problems(GetParam().hallFame != 0).empty());
  const std::vector<LevelRewardItem*>& list = schedule->m_levelRewardItems;
  ASSERT_GE(list.back()->m_needLevel, 95);
  schedule->Init();  // in the game's start-up order
  Data().PopItSkinData()->Init();
  Data().TableSkinData()->Init();
  // Position of the list entry due next. Once it reaches the list's size, the recurring rules take
  // over.
  size_t next = 0;
  int given = 0;
  for (int level = 1; level <= 150; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, level);
    LevelRewardItem* item = schedule->GetLevelRewardItem();
    if (next < list.size()) {
      if (list[next]->NeedLevel() == level) {
        EXPECT_EQ(item, list[next]) << TypeRewardName(list[next]->m_typeReward);
        ++next;
      } else {
        // Between two entries nothing is given; the recurring rewards do not fill gaps in the
        // list.
        EXPECT_EQ(item, nullptr);
      }
    } else {
      const int v = GetParam().version;
      LevelRewardItem* expected = nullptr;
      // The first matching rule wins, so the order of the branches matters. Bonus and colours look
      // one level ahead: with a start of 100 and an interval of 5, a bonus falls on level 104, as
      // 104 + 1 - 100 = 5, while a single reward with the same numbers falls on 105.
      if ((v == 2 || v == 3) && Hits(level + 1 - schedule->m_startLevelBonus, schedule->m_intervalLevelBonus))
        expected = GetParam().hallFame ? item : schedule->m_defaultBonus;  // the drawn simple is checked below
      else if (v == 3 && Hits(level + 1 - schedule->m_startLevelColors, schedule->m_intervalLevelColors))
        expected = schedule->m_defaultColors;
      else if (Hits(level - schedule->m_startLevelSingleReward, schedule->m_intervalLevelSingleReward))
        expected = schedule->m_defaultSingleReward;
      else if (Hits(level - schedule->m_startLevelShop, schedule->m_intervalLevelShop))
        expected = schedule->m_defaultShop;
      EXPECT_EQ(item, expected);
      if (GetParam().hallFame && (v == 2 || v == 3) &&
          Hits(level + 1 - schedule->m_startLevelBonus, schedule->m_intervalLevelBonus)) {
        // Which simple is drawn is not fixed, so the check is only that it comes from this
        // schedule's own hall of fame entries.
        const std::vector<LevelRewardItem*> simples = schedule->GetAllHallFameDataReward();
        EXPECT_NE(std::find(simples.begin(), simples.end(), item), simples.end());  // one of the list's simples
      }
    }
    if (item) {
      ++given;
      // Resolving the reward shows that there is still something to hand out this late in the run.
      // A crystal reward has no object to look up here.
      switch (item->m_typeReward) {
        case TypeReward::Single: EXPECT_NE(item->Reward(), nullptr); break;
        case TypeReward::Shop: EXPECT_EQ(item->ShopRewards().size(), 3u); break;
        case TypeReward::Bonus: EXPECT_NE(item->BonusReward(), nullptr); break;
        case TypeReward::Colors: EXPECT_NE(item->ColorsReward(), nullptr); break;
        case TypeReward::HallFame: EXPECT_NE(item->m_hallFameReward, nullptr); break;
        case TypeReward::Crystal: break;
      }
      // The index moves only after a reward was given. Moving it on an empty level would skip an
      // entry of the list.
      schedule->AddIndexLevelReward();
    }
  }
  EXPECT_EQ(next, list.size());
  EXPECT_TRUE(schedule->IsEndListBaseLevelReward());
  // More rewards than list entries means that at least one recurring reward was really given after
  // the list ended.
  EXPECT_GT(given, static_cast<int>(list.size()));
}

// Versions 2 and 3 appear twice; there the last number, the hall of fame switch, decides between
// the two schedules.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedSchedulesTest,
    ::testing::Values(
        ShippedSchedule{"with_currency_1_0_3", &Game::DataManager::m_levelRewardDataWithCurrency_with_v_1_0_3, 2, 0},
        ShippedSchedule{"without_currency_1_0_3", &Game::DataManager::m_levelRewardDataWithoutCurrency_with_v_1_0_3, 3, 0},
        ShippedSchedule{"with_currency_1_0_1_4", &Game::DataManager::m_levelRewardDataWithCurrency_with_v_1_0_1_4, 4, 0},
        ShippedSchedule{"without_currency_1_0_1_4", &Game::DataManager::m_levelRewardDataWithoutCurrency_with_v_1_0_1_4, 5, 0},
        ShippedSchedule{"rank_system_currency", &Game::DataManager::m_levelRewardDataWithRankSystemCurrency_v_1_0_3, 2, 1},
        ShippedSchedule{"rank_system_without_currency",
                        &Game::DataManager::m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3, 3, 1}),
    [](const ::testing::TestParamInfo<ShippedSchedule>& info) { return std::string(info.param.name); });

}  // namespace
