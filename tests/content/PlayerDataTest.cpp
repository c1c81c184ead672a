#include <gtest/gtest.h>

#include <stdexcept>

#include "ContentFixture.h"
#include "content/LevelHallFameItem.h"
#include "content/PlayerData.h"
#include "content/RanksData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

class PlayerDataTest : public ContentFixture {
 protected:
  PlayerData& player() { return *Data().PlayerData(); }
  int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -999); }
};

TEST_F(PlayerDataTest, AFreshInstallReadsTheDocumentedDefaults) {
  EXPECT_EQ(player().Level(), 1);
  EXPECT_EQ(player().Crystals(), 0);
  for (TypeCountPop kind : {TypeCountPop::Common, TypeCountPop::PopIt, TypeCountPop::Simple})
    EXPECT_EQ(player().GetCountPop(kind), 0);
  EXPECT_EQ(player().GetCurrentRank(), Data().RanksData()->GetRankToIndex(0));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Player_level"));  // reading writes nothing
}

TEST_F(PlayerDataTest, LevelsAdvanceFromTheStoredValue) {
  engine::PlayerPrefs::SetInt("Player_level", 7);
  EXPECT_EQ(player().Level(), 7);
  player().NextLevel();
  EXPECT_EQ(Stored("Player_level"), 8);
  player().NullLevel();
  EXPECT_EQ(player().Level(), 0);
}

TEST_F(PlayerDataTest, CrystalsMoveOnlyInCurrencyVersions) {
  const struct {
    int version;
    int add, subtract;
    int expected;
  } cases[] = {
      {2, 40, 10, 30},  // currency
      {4, 40, 50, 40},  // too few to subtract: nothing happens
      {3, 10, 0, 0},    // without currency: the balance and the store stay
      {5, 10, 0, 0},
      {1, 10, 0, 0},  // the base version is neither
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    engine::PlayerPrefs::DeleteAll();
    settings.levelRewardVersion = c.version;
    player().Crystals();
    player().AddCrystals(c.add);
    player().SubtractCrystals(c.subtract);
    EXPECT_EQ(player().Crystals(), c.expected);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("Player_crystals"), c.expected != 0);
  }
}

TEST_F(PlayerDataTest, PopsAreCountedPerKindUnderTheirOwnKeys) {
  for (int i = 0; i < 3; ++i) player().AddCountPop(TypeCountPop::PopIt);
  for (int i = 0; i < 2; ++i) player().AddCountPop(TypeCountPop::Simple);
  player().UpdateDataCommonPop(40);
  EXPECT_EQ(Stored("Player_count_pop_to_PopIt"), 3);
  EXPECT_EQ(Stored("Player_count_pop_to_Simple"), 2);
  EXPECT_EQ(Stored("Player_count_pop_to_Common"), 40);
  EXPECT_EQ(player().GetCountAllPop(), 5);
  player().NullCommonCountPop();
  EXPECT_EQ(player().GetCountPop(TypeCountPop::Common), 0);
}

TEST_F(PlayerDataTest, AnotherWriterOfTheStoreIsSeenByTheNextRead) {
  player().AddCountPop(TypeCountPop::PopIt);
  engine::PlayerPrefs::SetInt("Player_count_pop_to_PopIt", 10);
  EXPECT_EQ(player().AddCountPop(TypeCountPop::PopIt), 11);
}

TEST_F(PlayerDataTest, AKindOutsideTheEnumerationIsRejectedByName) {
  try {
    player().GetCountPop(static_cast<TypeCountPop>(3));
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("typeCountPop"), std::string::npos);
  }
}

TEST_F(PlayerDataTest, RanksAreStoredByTheirIndex) {
  RanksData& ranks = *Data().RanksData();
  ASSERT_GE(ranks.m_ranks.size(), 2u);
  player().SetRank(ranks.m_ranks[1]);
  EXPECT_EQ(Stored("Player_index_rank"), 1);
  EXPECT_EQ(player().GetCurrentRank(), ranks.m_ranks[1]);
  LevelHallFameItem stranger;
  player().SetRank(&stranger);
  EXPECT_EQ(Stored("Player_index_rank"), -1);
  EXPECT_EQ(player().GetCurrentRank(), nullptr);
}

}  // namespace
