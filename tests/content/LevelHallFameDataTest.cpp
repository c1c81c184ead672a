/*
 * Follows the hall-of-fame progress bar from one reward to the next. LevelHallFameData takes the
 * stretch of levels between two rewards from the schedule, fills the catalogue's queue with their
 * indices and turns their bubble counts into a score. Each reported pop then moves the progress
 * towards that score and raises an event. StartAt sets the level before the two Init calls,
 * because both derive their state from it.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"

namespace {

// Levels 1-20; hall-of-fame rewards at the ends of levels 10, 15 and 20, so the stretch of levels
// 11-15 holds 20, 24, 30, 30 and 36 bubbles.
class LevelHallFameDataTest : public ProgressionFixture {
 protected:
  LevelHallFameData* hallFame = nullptr;
  LevelHallFameItem* at10 = nullptr;
  LevelHallFameItem* at15 = nullptr;
  LevelHallFameItem* at20 = nullptr;
  std::vector<float> raised;
  // Declared after raised, which its callback fills, so it is destroyed before that vector.
  engine::Subscription<float> listening;

  void SetUp() override {
    ProgressionFixture::SetUp();
    settings.isEnableHallFame = 1;
    // With this set to 2, each level's bubbles count three times, which is the factor 3 in the
    // expected scores below.
    settings.countUpdatePopIt = 2;
    Levels({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20, 24, 30, 30, 36, 10, 10, 10, 10, 10});
    at10 = Simple("at10", true);
    at15 = Simple("at15");
    at20 = Simple("at20", true);
    AddHallFame(10, at10);
    AddHallFame(15, at15);
    AddHallFame(20, at20);
    hallFame = Data().LevelHallFameData();
    listening = {LevelHallFameData::OnProgressSessionValue, [this](float value) { raised.push_back(value); }};
  }
  void StartAt(int level) {
    AtLevel(level);
    // The schedule goes first: its Init derives the reward index from the level, and the hall of
    // fame looks up its rewards through the schedule.
    schedule->Init();
    hallFame->Init();
  }
  void Pop(int times) {
    for (int i = 0; i < times; ++i) hallFame->OnProgressSession();
  }
  int Position() { return catalogue->IndexCurrentLevelToArray(); }
};

TEST_F(LevelHallFameDataTest, TheStretchScoresItsBubblesTimesTheRounds) {
  StartAt(11);
  EXPECT_EQ(hallFame->NextLevelHallFameItem(), at15);
  EXPECT_EQ(hallFame->PrevLevelHallFameItem(), at10);
  EXPECT_EQ(hallFame->m_countCashLevel, 5);
  // Levels 11 to 15 are queued as the zero-based indices 10 to 14.
  EXPECT_EQ(catalogue->m_queueIndexLevelToArray, (std::vector<int>{10, 11, 12, 13, 14}));
  // 20 + 24 + 30 + 30 + 36 = 140 bubbles, times 3 rounds, gives 420.
  EXPECT_EQ(at15->m_score, 420);
  EXPECT_EQ(Position(), 0);
  EXPECT_FLOAT_EQ(hallFame->ProgressValue(), 0);
  Pop(210);
  EXPECT_FLOAT_EQ(hallFame->ProgressValue(), 0.5f);
  EXPECT_FLOAT_EQ(raised.back(), 0.5f);
}

TEST_F(LevelHallFameDataTest, TheScoreExactlyIsFullAndBeyondItNothingIsRaised) {
  StartAt(11);
  Pop(420);
  EXPECT_EQ(hallFame->ProgressValue(), 1.0f);
  EXPECT_EQ(raised.size(), 420u);
  Pop(1);
  EXPECT_GT(hallFame->ProgressValue(), 1.0f);
  // The value itself goes on to 421/420, but the event stops at full, so listeners never receive
  // more than 1.
  EXPECT_EQ(raised.size(), 420u);
}

TEST_F(LevelHallFameDataTest, WithoutANextRewardTheBarIsFull) {
  hallFame->m_nextLevelHallFameItem = nullptr;
  EXPECT_EQ(hallFame->FuncProgressSession(), 1.0f);
}

TEST_F(LevelHallFameDataTest, ARestartMidStretchCountsTheLevelsAlreadyPlayed) {
  StartAt(13);  // the third level of the stretch
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(Player().GetCountPop(TypeCountPop::Common), (20 + 24) * 3);
  // Levels 11 and 12 count as fully played: 44 bubbles times 3 are 132 pops out of 420.
  EXPECT_FLOAT_EQ(hallFame->ProgressValue(), 132.0f / 420.0f);
}

TEST_F(LevelHallFameDataTest, TheQueueFollowsTheLevelsAndTheNextStretchStartsAtItsFirst) {
  StartAt(15);
  EXPECT_EQ(Position(), 4);
  hallFame->NextLevel();  // the last level was played: one past the queue
  EXPECT_EQ(Position(), 5);
  hallFame->NextLevel();
  // One past the queue is the ceiling; a further call leaves the position alone.
  EXPECT_EQ(Position(), 5);
  // the hall-of-fame bonus level was played: level and reward index move on, the next stretch starts
  AtLevel(16);
  schedule->AddIndexLevelReward();
  Pop(3);
  hallFame->UpdateLevelHallFame();
  EXPECT_EQ(Player().GetCountPop(TypeCountPop::Common), 0);
  // The update clears the pops and sets the position to -1, so the next NextLevel lands on entry 0
  // and not on 1.
  EXPECT_EQ(Position(), -1);
  hallFame->NextLevel();
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(hallFame->NextLevelHallFameItem(), at20);
  EXPECT_EQ(hallFame->PrevLevelHallFameItem(), at15);
  // Levels 16 to 20 hold 10 bubbles each, so 50 times 3 makes 150.
  EXPECT_EQ(at20->m_score, 50 * 3);
}

TEST_F(LevelHallFameDataTest, APlayedStretchEndsFiveShortOfTheScore) {
  StartAt(11);
  for (int level = 11; level <= 15; ++level) {
    const int bubbles = catalogue->BubbleCountToListIndex(level - 1) * 3;
    // One pop missing in each of five levels leaves 415 of 420, so the bar stays just short of
    // full.
    Pop(bubbles - 1);  // the pop that ends each level is not reported
    if (level < 15) {
      hallFame->NextLevel();
      Player().NextLevel();
    }
  }
  EXPECT_EQ(Player().GetCountPop(TypeCountPop::Common), 420 - 5);
  EXPECT_LT(hallFame->ProgressValue(), 1.0f);
}

TEST_F(LevelHallFameDataTest, BeyondTheListRewardsAreDrawnAtTheRecurringLevels) {
  StartAt(25);
  ASSERT_TRUE(schedule->IsEndListBaseLevelReward());
  // N 20, I 10: the next hall-of-fame level after 25 is 29, the previous 19
  EXPECT_EQ(schedule->GetNextRandomLevelBonus(), 29);
  EXPECT_EQ(hallFame->m_countCashLevel, 10);
  // The stretch runs from level 20 to 29, ten levels, so level 25 stands at position 5.
  EXPECT_EQ(Position(), 25 - 20);
  ASSERT_NE(hallFame->NextLevelHallFameItem(), nullptr);
  EXPECT_GT(hallFame->NextLevelHallFameItem()->m_score, 0);
}

TEST_F(LevelHallFameDataTest, ARankWithoutABadgeGrantsNone) {
  // The second argument of Simple decides the badge: at10 was made with true, at15 without it.
  EXPECT_NE(at10->RankReward(), nullptr);
  EXPECT_EQ(at15->RankReward(), nullptr);
}

}  // namespace
