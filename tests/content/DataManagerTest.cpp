/*
 * Checks which data assets DataManager hands out for the remote settings in force. ContentFixture
 * loads the shipped assets and routes GameSettings to its settings member, so a test changes a
 * field and simply asks again. Level catalogue, reward schedule and the uniqueness of the manager
 * are covered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ContentFixture.h"
#include "content/LevelData.h"
#include "content/LevelRewardData.h"

namespace {

class DataManagerTest : public ContentFixture {};

TEST_F(DataManagerTest, TheShippedDataManagerIsUniqueAndComplete) {
  Game::DataManager& data = Data();
  EXPECT_NE(data.PlayerData(), nullptr);
  EXPECT_NE(data.PopItSkinData(), nullptr);
  EXPECT_NE(data.TableSkinData(), nullptr);
  EXPECT_NE(data.UiDataConfig(), nullptr);
  EXPECT_NE(data.LevelHallFameData(), nullptr);
  EXPECT_NE(data.RanksData(), nullptr);
  // The two catalogues must differ, or the test of the choice between them would pass whichever
  // was picked.
  EXPECT_NE(data.m_levelDataEasy, data.m_levelDataBase);
}

TEST_F(DataManagerTest, TheCatalogueFollowsLevelGenerateTypeOnEveryCall) {
  settings.levelGenerateType = 1;
  EXPECT_EQ(Data().LevelData(), Data().m_levelDataEasy);
  settings.levelGenerateType = 2;
  EXPECT_EQ(Data().LevelData(), Data().m_levelDataBase);
  for (int invalid : {0, 3, 7, -1}) {
    settings.levelGenerateType = invalid;
    EXPECT_THROW(Data().LevelData(), std::out_of_range) << invalid;
  }
}

TEST_F(DataManagerTest, TheScheduleFollowsVersionAndHallOfFame) {
  Game::DataManager& d = Data();
  // Versions 2 and 3 have a separate schedule for the hall of fame, while 4 and 5 ignore that
  // setting. The other versions tried, 0, 1 and 9, get the schedule of version 2 without hall of
  // fame, even when it is on.
  const struct {
    int version;
    int hallFame;
    LevelRewardData* expected;
  } cases[] = {
      {2, 1, d.m_levelRewardDataWithRankSystemCurrency_v_1_0_3},
      {2, 0, d.m_levelRewardDataWithCurrency_with_v_1_0_3},
      {3, 1, d.m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3},
      {3, 0, d.m_levelRewardDataWithoutCurrency_with_v_1_0_3},
      {4, 1, d.m_levelRewardDataWithCurrency_with_v_1_0_1_4},
      {4, 0, d.m_levelRewardDataWithCurrency_with_v_1_0_1_4},
      {5, 1, d.m_levelRewardDataWithoutCurrency_with_v_1_0_1_4},
      {5, 0, d.m_levelRewardDataWithoutCurrency_with_v_1_0_1_4},
      {1, 1, d.m_levelRewardDataWithCurrency_with_v_1_0_3},
      {1, 0, d.m_levelRewardDataWithCurrency_with_v_1_0_3},
      {9, 1, d.m_levelRewardDataWithCurrency_with_v_1_0_3},
      {0, 0, d.m_levelRewardDataWithCurrency_with_v_1_0_3},
  };
  for (const auto& c : cases) {
    settings.levelRewardVersion = c.version;
    settings.isEnableHallFame = c.hallFame;
    // Guards against a null field matching a null result and passing unnoticed.
    ASSERT_NE(c.expected, nullptr);
    EXPECT_EQ(d.LevelRewardData(), c.expected) << "version " << c.version << " hall of fame " << c.hallFame;
  }
}

TEST_F(DataManagerTest, TwoDataManagersMeanNoInstance) {
  Game::DataManager::SetInstance(nullptr);
  // SetUp has already loaded the shipped manager, so this one makes two and neither is unique.
  engine.Assets().Add("Extra/DataManager", std::make_unique<Game::DataManager>());
  EXPECT_EQ(Game::DataManager::Instance(), nullptr);
}

}  // namespace
