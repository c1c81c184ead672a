/*
 * Checks how LevelData turns a level number, a queue position or a random draw into a level
 * template, and how it avoids pools used lately. The tests fill a catalogue in code with
 * one-template pools, so the name that comes back tells which pool was picked. The level lists,
 * the queue and the ring of recent pool ids belong to that catalogue, while the queue position and
 * the player's level go through PlayerPrefs into the fixture's in-memory store. Draws and lookups
 * change the ring, so the order of calls inside a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "ContentFixture.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelVariantsData.h"
#include "content/PickRandom.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// A catalogue built in code: hand-placed levels h0..h(n-1), each in its own pool, plus extra pools
// of variants that are not hand-placed.
class LevelDataTest : public ContentFixture {
 protected:
  LevelData catalogue;

  // The builder does nothing, since these tests compare templates by name or index and never build
  // one. The "T/" prefix keeps a template's path apart from the "P/" path of a pool with the same
  // name.
  engine::ObjectTemplate* Template(const std::string& name) {
    return engine.Assets().Add("T/" + name, std::make_unique<engine::ObjectTemplate>(name, [](engine::GameObject&) {}));
  }
  LevelVariantsData* Pool(const std::string& name, std::vector<engine::AssetRef<engine::ObjectTemplate>> levels) {
    auto* pool = engine.Assets().Add("P/" + name, std::make_unique<LevelVariantsData>());
    pool->m_levels = std::move(levels);
    return pool;
  }
  // Level number i + 1 gets template h<i>, both as the single entry of its own pool and as the
  // selected level, so whichever of the two is read gives the same name.
  void HandPlaced(int count) {
    for (int i = 0; i < count; ++i) {
      engine::ObjectTemplate* t = Template("h" + std::to_string(i));
      catalogue.m_levels.push_back({Pool("hp" + std::to_string(i), {t}), t, ""});
    }
  }
  // Needs a ring that is not empty, so call it after a draw or a lookup has recorded a pool.
  std::uint64_t RingBack() const { return catalogue.m_lastLevelVariantID.back(); }
};

// With three pools, the first three draws must record three different ids, because a pool in the
// ring is passed over. From the fourth draw on no fresh pool is left. Missing one of three names
// in 60 uniform draws has a chance of about 1 in 10 billion, so the size check is stable.
TEST_F(LevelDataTest, RandomDrawsAvoidTheLastPoolsUntilAllAreRecent) {
  for (const char* name : {"A", "B", "C"}) catalogue.m_levelVariants.push_back(Pool(name, {Template(name)}));
  std::set<std::uint64_t> firstThree;
  for (int i = 0; i < 3; ++i) {
    catalogue.GetRandomLevelVariant();
    firstThree.insert(RingBack());
  }
  EXPECT_EQ(firstThree.size(), 3u);
  const auto ring = catalogue.m_lastLevelVariantID;
  std::set<std::string> later;
  for (int i = 0; i < 60; ++i) later.insert(catalogue.GetRandomLevelVariant()->Name());
  EXPECT_EQ(later.size(), 3u);                  // a uniform pick among all of them
  EXPECT_EQ(catalogue.m_lastLevelVariantID, ring);  // and nothing recorded
}

// The ring holds ten ids. Pool 0 and then pools 1 to 9 fill it, so pool 0 still counts as recent;
// recording pool 10 pushes it out. Pool 11 is never recorded and must not count as recent.
TEST_F(LevelDataTest, APoolReturnsExactlyAfterTenOthers) {
  std::vector<LevelVariantsData*> pools;
  for (int i = 0; i < 12; ++i) pools.push_back(Pool("p" + std::to_string(i), {Template("v" + std::to_string(i))}));
  catalogue.m_levelVariants = pools;
  catalogue.UpdateLastLevelVariantsId(pools[0]);
  for (int i = 1; i <= 9; ++i) catalogue.UpdateLastLevelVariantsId(pools[static_cast<size_t>(i)]);
  EXPECT_TRUE(catalogue.IsWasLevel(pools[0]->AssetId()));
  catalogue.UpdateLastLevelVariantsId(pools[10]);
  EXPECT_FALSE(catalogue.IsWasLevel(pools[0]->AssetId()));
  EXPECT_FALSE(catalogue.IsWasLevel(pools[11]->AssetId()));
}

// Level numbers start at 1: number 1 is h0 and number 3 is h2, the last of the list, so 4 is the
// first to draw a variant. A hand-placed level also records its pool, which keeps later draws from
// repeating it.
TEST_F(LevelDataTest, LevelNumbersPastTheListDrawVariants) {
  HandPlaced(3);
  catalogue.m_levelVariants.push_back(Pool("V", {Template("variant")}));
  EXPECT_EQ(catalogue.GetLevelToIndex(1)->Name(), "h0");
  EXPECT_EQ(RingBack(), catalogue.m_levels[0].m_levelVariant->AssetId());
  EXPECT_EQ(catalogue.GetLevelToIndex(3)->Name(), "h2");
  EXPECT_EQ(catalogue.GetLevelToIndex(4)->Name(), "variant");
}

// Level number 2 gives index 1. Pool V shares the template of h1, so a draw for number 9 can be
// mapped back to index 1. "stranger" belongs to no hand-placed level and still has to yield an
// index from 0 to 2; the 20 rounds allow for a result that varies.
TEST_F(LevelDataTest, QueueEntriesAreHandPlacedIndices) {
  HandPlaced(3);
  catalogue.m_levelVariants.push_back(Pool("V", {catalogue.m_levels[1].m_selectLevel}));
  EXPECT_EQ(catalogue.GetLevelIndexToIndex(2), 1);
  EXPECT_EQ(catalogue.GetLevelIndexToIndex(9), 1);  // the variant drawn is hand-placed level 2
  catalogue.m_levelVariants = {Pool("W", {Template("stranger")})};
  for (int i = 0; i < 20; ++i) {
    const int index = catalogue.GetLevelIndexToIndex(9);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
  }
}

TEST_F(LevelDataTest, TheQueuePositionIsPersistedAndAbsentReadsZero) {
  EXPECT_EQ(catalogue.IndexCurrentLevelToArray(), 0);
  catalogue.SetIndexCurrentLevelToArray(4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("index_level_to_array"), 4);
  // Resetting stores -1, which stays distinct from the 0 read when nothing was ever stored.
  catalogue.NullIndexCurrentLevelToArray();
  EXPECT_EQ(catalogue.IndexCurrentLevelToArray(), -1);
}

TEST_F(LevelDataTest, TheQueueIsPlayedOnlyWhileAHallOfFameRewardIsAhead) {
  HandPlaced(5);
  catalogue.m_levelVariants.push_back(Pool("V", {Template("variant")}));
  catalogue.InitQueueLevelToArray({4, 3, 2});
  catalogue.SetIndexCurrentLevelToArray(1);
  engine::PlayerPrefs::SetInt("Player_level", 2);
  EXPECT_EQ(catalogue.GetLevelToQueue()->Name(), "h1");  // no reward ahead: by number

  // The item lives on this test's stack while the shared data points to it, so the pointer is
  // cleared before the test ends.
  LevelHallFameItem reward;
  Data().LevelHallFameData()->m_nextLevelHallFameItem = &reward;
  EXPECT_EQ(catalogue.GetLevelToQueue()->Name(), "h3");  // queue entry 1

  // The queue has three entries, so position 7 is outside it and player level 2 decides again,
  // giving h1.
  catalogue.SetIndexCurrentLevelToArray(7);
  engine::LogCapture log;
  EXPECT_EQ(catalogue.GetLevelToQueue()->Name(), "h1");  // outside the queue: by number, with a warning
  EXPECT_EQ(catalogue.GetLevelToQueue()->Name(), "h1");  // ... said once, not at every level
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  catalogue.InitQueueLevelToArray({4, 3, 2});  // the next stretch may go wrong on its own: said again
  EXPECT_EQ(catalogue.GetLevelToQueue()->Name(), "h1");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  Data().LevelHallFameData()->m_nextLevelHallFameItem = nullptr;
}

TEST_F(LevelDataTest, ALevelWithoutTemplateIsReported) {
  LevelBonusItemInfo bonus;
  engine::LogCapture log;
  EXPECT_EQ(catalogue.GetBonusLevelToIndex(bonus), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No level object in the bonus level "));
}

// An empty list gives the element type's zero value and an error in the log, while a list of one
// must give that one element.
TEST_F(LevelDataTest, PickRandomOfNothingIsAnErrorAndTheEmptyValue) {
  engine::LogCapture log;
  EXPECT_EQ(PickRandom(std::vector<float>{}), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Range is zero!"));
  EXPECT_EQ(PickRandom(std::vector<int>{7}), 7);
}

}  // namespace
