/*
 * Checks how PlayerData reads and writes the player's level, crystals, pop counts and rank in
 * PlayerPrefs. The store is the state that both sides share: a test plants an integer under a key
 * or lets PlayerData step a counter, then compares the getter with the raw stored number. A
 * parameterised suite sends extreme and negative stored values through one read-and-step helper
 * and also counts the warnings logged on the way.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "ContentFixture.h"
#include "content/LevelHallFameItem.h"
#include "content/PlayerData.h"
#include "content/RanksData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

class PlayerDataTest : public ContentFixture {
 protected:
  PlayerData& player() { return *Data().PlayerData(); }
  // The fallback of -999 makes an absent key stand out from the 0 and -1 that the tests expect to
  // find written.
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
  // The store gets 0, not 1. Level() lifts that to 1 when reading, so the stored number and the
  // reading differ after a reset.
  player().NullLevel();
  EXPECT_EQ(Stored("Player_level"), 0);
  EXPECT_EQ(player().Level(), 1);  // no level below the first
}

TEST_F(PlayerDataTest, CrystalsMoveOnlyInCurrencyVersions) {
  // The first row gives 0 + 40 - 10 = 30. In the second, 50 is more than the 40 held, so the whole
  // subtraction is refused and 40 stays, not 0 or -10.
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
    // All rows run inside one test, so the fixture is not rebuilt between them. Without the wipe,
    // the 30 left by the first row would be the next row's starting balance.
    engine::PlayerPrefs::DeleteAll();
    settings.levelRewardVersion = c.version;
    // A read ahead of the first change: if it created the key, the HasKey check below would fail
    // for the versions without currency.
    player().Crystals();
    player().AddCrystals(c.add);
    player().SubtractCrystals(c.subtract);
    EXPECT_EQ(player().Crystals(), c.expected);
    // A non-zero result stands for "this version stores crystals". That works because both
    // currency rows end above zero; a currency row ending at 0 would need its own flag.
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
  // The total is PopIt plus Simple, 3 + 2 = 5. The 40 Common pops are left out.
  EXPECT_EQ(player().GetCountAllPop(), 5);
  player().NullCommonCountPop();
  EXPECT_EQ(player().GetCountPop(TypeCountPop::Common), 0);
}

TEST_F(PlayerDataTest, AnotherWriterOfTheStoreIsSeenByTheNextRead) {
  player().AddCountPop(TypeCountPop::PopIt);
  // Overwrites the 1 just counted. The next add must give 10 + 1 = 11; a count remembered in
  // memory would give 2.
  engine::PlayerPrefs::SetInt("Player_count_pop_to_PopIt", 10);
  EXPECT_EQ(player().AddCountPop(TypeCountPop::PopIt), 11);
}

TEST_F(PlayerDataTest, AKindOutsideTheEnumerationIsRejectedByName) {
  try {
    player().GetCountPop(static_cast<TypeCountPop>(3));
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and the framework reports it as a failure.
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("typeCountPop"), std::string::npos);
  }
}

TEST_F(PlayerDataTest, RanksAreStoredByTheirIndex) {
  RanksData& ranks = *Data().RanksData();
  // An assertion that stops the test, because the element at index 1 is used right after.
  ASSERT_GE(ranks.m_ranks.size(), 2u);
  player().SetRank(ranks.m_ranks[1]);
  EXPECT_EQ(Stored("Player_index_rank"), 1);
  EXPECT_EQ(player().GetCurrentRank(), ranks.m_ranks[1]);
  // This item is not among the ranks, so it has no index and -1 is stored for it. Reading the rank
  // back then falls to the first one.
  LevelHallFameItem stranger;
  player().SetRank(&stranger);
  EXPECT_EQ(Stored("Player_index_rank"), -1);
  EXPECT_EQ(player().GetCurrentRank(), ranks.m_ranks[0]);  // outside the ranks: the first, as for a new player
}

// One row of the suite: the integer planted in the store and what PlayerData must make of it.
struct HostileValue {
  const char* name;
  const char* key;
  int stored;
  int read;      // what the player data reads
  // The rank has no step of its own, so its rows repeat the value of read here.
  int afterAdd;  // after one more level, pop or 10 crystals
  bool warned;   // one warning naming the key
};

// The test framework finds this overload by argument type and prints the row's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const HostileValue& c, std::ostream* out) { *out << c.name; }

class PlayerDataHostileTest : public PlayerDataTest, public ::testing::WithParamInterface<HostileValue> {
 protected:
  // The reading and the step each counter takes in play.
  std::pair<int, int> ReadAndStep(const std::string& key) {
    // The level is read again after the step. With 0 stored, the first reading is 1 and the step
    // counts on from that reading to 2, not from the stored 0 to 1.
    if (key == "Player_level") {
      const int read = player().Level();
      player().NextLevel();
      return {read, player().Level()};
    }
    if (key == "Player_crystals") {
      const int read = player().Crystals();
      player().AddCrystals(10);
      return {read, player().Crystals()};
    }
    if (key == "Player_index_rank") {
      // The rank is turned back into its index so that it fits the same pair of integers as the
      // counters.
      const int read = Data().RanksData()->GetIndexToRank(player().GetCurrentRank());
      return {read, read};
    }
    // Every remaining key that does not end in PopIt is treated as Simple, so a row for another
    // kind needs a branch here first.
    const TypeCountPop kind = key.ends_with("PopIt") ? TypeCountPop::PopIt : TypeCountPop::Simple;
    const int read = player().GetCountPop(kind);
    return {read, player().AddCountPop(kind)};
  }
};

TEST_P(PlayerDataHostileTest, ReadsAsASafeValueAndStepsWithoutWrapping) {
  const HostileValue& c = GetParam();
  engine::PlayerPrefs::SetInt(c.key, c.stored);
  // The capture has to exist before the first read, or the warning would be missed.
  engine::LogCapture log;
  const auto [read, afterAdd] = ReadAndStep(c.key);
  EXPECT_EQ(read, c.read);
  EXPECT_EQ(afterAdd, c.afterAdd);
  // The quotes are part of the search text, so a longer key that merely contains this one does not
  // match.
  const std::string named = std::string("key '") + c.key + "'";
  size_t warnings = 0;
  for (const engine::LogLine& line : log.Lines())
    warnings += line.level == engine::LogLevel::Warning && line.text.find(named) != std::string::npos;
  // Reading and stepping together may warn once only, although both of them meet the bad value.
  EXPECT_EQ(warnings, c.warned ? 1u : 0u);
}

// At this value a further step would overflow. The rows using it expect the same number before and
// after, and no warning, since the number itself is valid.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(
    Store, PlayerDataHostileTest,
    ::testing::Values(HostileValue{"LevelZero", "Player_level", 0, 1, 2, true},
                      HostileValue{"LevelMinusOne", "Player_level", -1, 1, 2, true},
                      HostileValue{"LevelLowest", "Player_level", kIntMin, 1, 2, true},
                      HostileValue{"LevelHighest", "Player_level", kIntMax, kIntMax, kIntMax, false},
                      HostileValue{"CrystalsNegative", "Player_crystals", -50, 0, 10, true},
                      HostileValue{"CrystalsHighest", "Player_crystals", kIntMax, kIntMax, kIntMax, false},
                      HostileValue{"PopItPopsHighest", "Player_count_pop_to_PopIt", kIntMax, kIntMax, kIntMax, false},
                      HostileValue{"PopItPopsNegative", "Player_count_pop_to_PopIt", -3, 0, 1, true},
                      HostileValue{"SimplePopsLowest", "Player_count_pop_to_Simple", kIntMin, 0, 1, true},
                      HostileValue{"RankBeyondTheRanks", "Player_index_rank", kIntMax, 0, 0, true},
                      HostileValue{"RankNegative", "Player_index_rank", -5, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, AllPopsTogetherStopAtTheTop) {
  engine::PlayerPrefs::SetInt("Player_count_pop_to_PopIt", std::numeric_limits<int>::max());
  // The plain sum would be the maximum plus 5, which overflows int. The total has to stop at the
  // maximum instead.
  engine::PlayerPrefs::SetInt("Player_count_pop_to_Simple", 5);
  EXPECT_EQ(player().GetCountAllPop(), std::numeric_limits<int>::max());
}

}  // namespace
