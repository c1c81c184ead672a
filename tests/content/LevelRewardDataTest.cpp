/*
 * Exercises the reward schedule: which reward is due at a level, what it contains and what happens
 * once the authored list is used up. Two stored values drive it, the player's level and an index
 * into the list; an entry is handed out only when the index points at it and the level matches its
 * NeedLevel. Past the list, rewards recur from start levels and intervals, filtered by the
 * settings version. Tests therefore place level and index first, with AtLevel and SetIndex, or let
 * Init derive the index, and then ask the schedule.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressionFixture.h"

namespace {

class LevelRewardDataTest : public ProgressionFixture {};

TEST_F(LevelRewardDataTest, ABonusOrColourSetFallsDueOneLevelEarly) {
  LevelRewardItem* bonus = Add(TypeReward::Bonus, 10);
  // Bonus and Colors subtract one from the authored level, so 10 becomes 9 and 7 becomes 6, while
  // HallFame keeps its own level.
  EXPECT_EQ(bonus->NeedLevel(), 9);
  AtLevel(9);
  EXPECT_TRUE(schedule->IsCheckLevelReward());
  EXPECT_EQ(schedule->GetLevelRewardItem(), bonus);
  AtLevel(10);
  // The index still points at the bonus, but level 10 is past its due level of 9, so nothing is
  // given.
  EXPECT_EQ(schedule->GetLevelRewardItem(), nullptr);
  EXPECT_EQ(Own(TypeReward::Colors, 7)->NeedLevel(), 6);
  EXPECT_EQ(Own(TypeReward::HallFame, 7)->NeedLevel(), 7);
}

TEST_F(LevelRewardDataTest, AColourSetDueNowIsRememberedByItsIndex) {
  Add(TypeReward::Crystal, 1);
  LevelRewardItem* colours = Add(TypeReward::Colors, 3);
  SetIndex(1);
  AtLevel(2);
  EXPECT_EQ(schedule->GetLevelRewardItem(), colours);
  // The default of -1 tells a stored index 1 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelRewardData::KEY_INDEX_COLOR, -1), 1);
}

TEST_F(LevelRewardDataTest, AnOwnedSingleSkinIsReplacedAndWithNothingLeftTheEntryIsSkipped) {
  popIts->Init();
  tables->Init();
  LevelRewardItem* single = Add(TypeReward::Single, 1);
  Add(TypeReward::Crystal, 5);
  single->m_reward = PopIt(1);
  // Opening the skin the entry names forces the schedule to look for another one.
  PopIt(1)->Open();
  AtLevel(1);
  ASSERT_EQ(schedule->GetLevelRewardItem(), single);
  // The replacement may come from either collection and is drawn at random, so the test accepts
  // each skin that is still closed.
  const std::set<BaseSkinItem*> closed = {PopIt(2), Table(1), Table(2)};
  EXPECT_TRUE(closed.count(single->m_reward)) << single->m_reward->Name();

  for (BaseSkinItem* skin : {PopIt(2), Table(1), Table(2)}) skin->Open();
  EXPECT_EQ(schedule->GetLevelRewardItem(), nullptr);
  // The index went from 0 to 1 although the result was null, so an entry that has nothing to offer
  // does not hold up the crystals behind it.
  EXPECT_EQ(Index(), 1);  // skipped: nothing was given
}

TEST_F(LevelRewardDataTest, ATriedSkinIsOfferedAgainOnceNoneIsClosed) {
  popIts->Init();
  tables->Init();
  for (BaseSkinItem* skin : {PopIt(1), PopIt(2), Table(1)}) skin->Open();
  Table(2)->Try();
  LevelRewardItem* single = Add(TypeReward::Single, 1);
  single->m_reward = PopIt(1);
  AtLevel(1);
  EXPECT_EQ(schedule->GetLevelRewardItem(), single);
  // The other three skins are open and Table(2) was only tried, which leaves it as the one
  // candidate to replace the opened PopIt(1).
  EXPECT_EQ(single->m_reward, Table(2));
}

struct RecurrenceCase {
  const char* name;
  int level;
  TypeReward expected;  // Crystal stands for none
};

// Inherits the schedule set-up from the first base and the level and expected reward from the
// second, so each case runs on a fresh schedule.
class RecurrenceTest : public LevelRewardDataTest, public ::testing::WithParamInterface<RecurrenceCase> {};

TEST_P(RecurrenceTest, BeyondTheListRewardsRecur) {
  settings.levelRewardVersion = 4;  // no recurring bonus level or colour set
  Add(TypeReward::Crystal, 1);
  // Index 1 is just past the one-entry list, which is what switches the schedule to recurring
  // rewards.
  SetIndex(1);
  // Singles recur at 3, 13, 23 and so on, shops at multiples of 10 such as 20 and 110. Level 14
  // fits neither, since 14 - 3 = 11 and 14 - 10 = 4 are not multiples of 10.
  schedule->m_startLevelSingleReward = 3;
  schedule->m_intervalLevelSingleReward = 10;
  schedule->m_startLevelShop = 10;
  schedule->m_intervalLevelShop = 10;
  popIts->Init();
  AtLevel(GetParam().level);
  LevelRewardItem* item = schedule->GetLevelRewardItem();
  switch (GetParam().expected) {
    // Recurring rewards are the schedule's own default items, so comparing pointers is enough to
    // tell which kind was chosen.
    case TypeReward::Single: EXPECT_EQ(item, schedule->m_defaultSingleReward); break;
    case TypeReward::Shop: EXPECT_EQ(item, schedule->m_defaultShop); break;
    default: EXPECT_EQ(item, nullptr);
  }
}

// The last case lies before the start level: at level 2, with singles starting at 3, the single
// reward is given all the same. The name of each case becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Levels, RecurrenceTest,
    ::testing::Values(RecurrenceCase{"single_at_its_start", 3, TypeReward::Single},
                      RecurrenceCase{"single_again", 13, TypeReward::Single},
                      RecurrenceCase{"single_later", 23, TypeReward::Single},
                      RecurrenceCase{"shop", 20, TypeReward::Shop},
                      RecurrenceCase{"shop_later", 110, TypeReward::Shop},
                      RecurrenceCase{"nothing_between", 14, TypeReward::Crystal},
                      RecurrenceCase{"nothing_before_the_shop", 19, TypeReward::Crystal},
                      RecurrenceCase{"a_start_ahead_hits_every_level", 2, TypeReward::Single}),
    [](const ::testing::TestParamInfo<RecurrenceCase>& info) { return std::string(info.param.name); });

TEST_F(LevelRewardDataTest, TheSingleRewardComesBeforeTheShopAtTheSameLevel) {
  settings.levelRewardVersion = 4;
  Add(TypeReward::Crystal, 1);
  SetIndex(1);
  schedule->m_startLevelShop = 3;  // both hit at 13
  popIts->Init();
  AtLevel(13);
  EXPECT_EQ(schedule->GetLevelRewardItem(), schedule->m_defaultSingleReward);
  for (BaseSkinItem* skin : {PopIt(1), PopIt(2), Table(1), Table(2)}) skin->Open();
  // Opening skins does not by itself refresh the collections here; UpdateData makes both take note
  // that nothing is left to offer.
  popIts->UpdateData();
  tables->UpdateData();
  // The kind of reward is settled before its contents are looked at, so an exhausted single reward
  // ends the search.
  EXPECT_EQ(schedule->GetLevelRewardItem(), nullptr);  // nothing to offer, and the shop is not tried
}

TEST_F(LevelRewardDataTest, BonusAndColourSetsRecurInTheirVersions) {
  Add(TypeReward::Crystal, 1);
  SetIndex(1);
  AtLevel(14);  // (14 + 1 - 5) / 10
  settings.levelRewardVersion = 2;
  // A bonus from an earlier draw is planted here, to show that choosing the default item clears it
  // and the same level is not repeated.
  schedule->m_defaultBonus->m_bonusReward = schedule->m_levelBonusRewardItems->m_levelBonusRewardItems[0];
  EXPECT_EQ(schedule->GetLevelRewardItem(), schedule->m_defaultBonus);
  EXPECT_EQ(schedule->m_defaultBonus->m_bonusReward, nullptr);  // drawn anew when asked for
  EXPECT_NE(schedule->m_defaultBonus->BonusReward(), nullptr);
  settings.levelRewardVersion = 5;
  EXPECT_NE(schedule->GetLevelRewardItem(), schedule->m_defaultBonus);
  settings.levelRewardVersion = 3;
  // The added 1 again reflects that colour sets fall due one level early: 16 + 1 - 7 = 10 is one
  // whole interval.
  AtLevel(16);  // (16 + 1 - 7) / 10
  EXPECT_EQ(schedule->GetLevelRewardItem(), schedule->m_defaultColors);
}

TEST_F(LevelRewardDataTest, TheMiniShopTakesTwoOfTheLongerKindAndOneOfTheOther) {
  // Gives five closed pop-it skins and one closed table skin, so the pop-its are the longer kind.
  Skins(5, 1);
  popIts->Init();
  tables->Init();
  LevelRewardItem* shop = Add(TypeReward::Shop, 1);
  // The two pop-its are drawn at random, so the rules are checked over ten draws: two different
  // pop-its first, then the only table.
  for (int round = 0; round < 10; ++round) {
    const std::vector<BaseSkinItem*> cells = shop->ShopRewards();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NE(dynamic_cast<PopItSkinItem*>(cells[0]), nullptr);
    EXPECT_NE(dynamic_cast<PopItSkinItem*>(cells[1]), nullptr);
    EXPECT_NE(cells[0], cells[1]);
    EXPECT_EQ(cells[2], Table(1));
  }
}

TEST_F(LevelRewardDataTest, ASmallMiniShopListsWhatIsLeftInOrder) {
  // Only two skins are closed, fewer than the three cells, so nothing is drawn and the order is
  // predictable.
  Skins(2, 0);
  popIts->Init();
  tables->Init();
  LevelRewardItem* shop = Add(TypeReward::Shop, 1);
  EXPECT_EQ(shop->ShopRewards(), (std::vector<BaseSkinItem*>{PopIt(1), PopIt(2)}));
  shop->m_shopRewards = {Table(0)};
  EXPECT_EQ(shop->ShopRewards(), std::vector<BaseSkinItem*>{Table(0)});  // a fixed assortment stands
}

TEST_F(LevelRewardDataTest, TheMiniShopLeavesOutTheNextSingleSkin) {
  Skins(2, 1);
  popIts->Init();
  tables->Init();
  LevelRewardItem* shop = Add(TypeReward::Shop, 1);
  // This skin is already promised by the next single reward. Of the three closed skins two remain,
  // and they are listed in order.
  Add(TypeReward::Single, 2)->m_reward = PopIt(1);
  EXPECT_EQ(shop->ShopRewards(), (std::vector<BaseSkinItem*>{PopIt(2), Table(1)}));
}

TEST_F(LevelRewardDataTest, TheNextRandomHallOfFameLevel) {
  Add(TypeReward::Crystal, 100);
  schedule->m_intervalLevelBonus = 5;
  // With the list ending at 100 and an interval of 5, the recurring levels are 104, 109 and so on,
  // at 100 + 5 - 1. Level 104 returns itself, and 105 moves on to 109.
  for (auto [level, expected] : {std::pair{103, 104}, {100, 104}, {104, 104}, {105, 109}}) {
    AtLevel(level);
    EXPECT_EQ(schedule->GetNextRandomLevelBonus(), expected) << level;
  }
}

TEST_F(LevelRewardDataTest, InitDerivesTheIndexFromTheLevel) {
  for (int level : {2, 4, 6, 8, 10}) Add(TypeReward::Crystal, level);
  const struct {
    // At level 1 the stored index is kept, here 3. At higher levels it is replaced by the first
    // entry whose level is not yet passed: level 5 gives 2, the entry for 6. Levels 11 and 50 are
    // past the last entry and give 5, one beyond the list.
    int level, stored, expected;
  } cases[] = {{1, 3, 3}, {2, 3, 0}, {4, 0, 1}, {5, 0, 2}, {10, 0, 4}, {11, 4, 5}, {50, 4, 5}};
  for (const auto& c : cases) {
    SetIndex(c.stored);
    AtLevel(c.level);
    schedule->Init();
    EXPECT_EQ(Index(), c.expected) << "level " << c.level;
  }
}

TEST_F(LevelRewardDataTest, AnEntryIsDueOnlyAtItsOwnLevel) {
  Add(TypeReward::Bonus, 4);  // due at 3
  LevelRewardItem* later = Add(TypeReward::Crystal, 6);
  AtLevel(3);
  EXPECT_NE(schedule->GetLevelRewardItem(), nullptr);
  for (int level : {4, 5, 6, 7}) {  // declined: the index stays, so nothing later is due
    AtLevel(level);
    EXPECT_EQ(schedule->GetLevelRewardItem(), nullptr) << level;
  }
  AtLevel(6);
  // Init derives the index again from level 6, which steps over the declined bonus and makes the
  // crystals due.
  schedule->Init();
  EXPECT_EQ(schedule->GetLevelRewardItem(), later);
}

TEST_F(LevelRewardDataTest, AStoredIndexOutsideTheListIsDerivedAgain) {
  Add(TypeReward::Crystal, 2);
  Add(TypeReward::Crystal, 4);
  SetIndex(9);
  engine::LogCapture log;
  // An index of 9 in a list of two does not count as having reached the end; it is reported and
  // derived again, so a damaged value cannot start the recurring rewards too early.
  EXPECT_FALSE(schedule->IsEndListBaseLevelReward());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Index_level_reward"));
  SetIndex(-3);
  AtLevel(4);
  schedule->Init();
  // A negative index is handled the same way: at level 4 the second entry is the one due, index 1.
  EXPECT_EQ(Index(), 1);
}

TEST_F(LevelRewardDataTest, InitRestoresTheRankAndMarksTheSimplesPassed) {
  settings.isEnableHallFame = 1;
  settings.isEnableSaveSimple = 1;
  LevelHallFameItem* first = Simple("first", true);
  LevelHallFameItem* second = Simple("second");
  LevelHallFameItem* third = Simple("third", true);
  // The second simple is left out of the ranks, so passing it at level 6 must not change the
  // current rank.
  Data().RanksData()->m_ranks = {first, third};
  AddHallFame(3, first);
  AddHallFame(6, second);
  AddHallFame(9, third);
  // Level 8 is past the rewards at 3 and 6 but not the one at 9, so two simples are passed and the
  // third stays closed.
  AtLevel(8);
  schedule->Init();
  EXPECT_EQ(Player().GetCurrentRank(), first);
  EXPECT_TRUE(first->IsShown());
  // Being shown and being saved are separate states: with saving enabled but not free, Init marks
  // passed simples as shown only.
  EXPECT_FALSE(first->IsSave());
  EXPECT_TRUE(second->IsShown());
  EXPECT_FALSE(third->IsShown());
  EXPECT_EQ(schedule->GetUnSaveHallFameDataReward().size(), 2u);

  settings.isFreeSaveSimple = 1;
  // With free saving on, running Init again at the same level also saves the simples already
  // passed.
  schedule->Init();
  EXPECT_TRUE(first->IsSave() && second->IsSave());
  EXPECT_EQ(schedule->GetSaveHallFameDataReward().size(), 2u);
  EXPECT_EQ(schedule->GetOpenHallFameDataReward().size(), 2u);
  EXPECT_EQ(schedule->GetCloseHallFameDataReward().size(), 1u);
  // The last rank is looked up over the whole list and not only among the passed entries, so it is
  // the third, still closed.
  EXPECT_EQ(schedule->GetLastRankHallFameReward()->m_hallFameReward, third);
  // The saved mark is stored under the asset ID, so it does not depend on the item's place in the
  // list.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Save_hall_fame_item_" + std::to_string(first->AssetId()), 0), 1);
}

TEST_F(LevelRewardDataTest, HallOfFameRewardsAroundTheLevel) {
  Add(TypeReward::Crystal, 2);
  LevelRewardItem* a = AddHallFame(5, Simple("a"));
  Add(TypeReward::Crystal, 7);
  LevelRewardItem* b = AddHallFame(10, Simple("b"));
  AtLevel(7);
  // Index 2 is the crystal entry between the two hall-of-fame rewards, so the search goes forward
  // to b and backward to a.
  SetIndex(2);
  EXPECT_EQ(schedule->GetNextRewardToHallFameReward(), b);
  EXPECT_EQ(schedule->GetPreviousRewardToHallFameReward(), a);
  AtLevel(1);  // not past the first entry yet: no previous reward
  SetIndex(0);
  EXPECT_EQ(schedule->GetPreviousRewardToHallFameReward(), nullptr);
  EXPECT_EQ(schedule->GetNextRewardToHallFameReward(), a);
  SetIndex(4);  // past the list
  EXPECT_EQ(schedule->GetNextRewardToHallFameReward(), nullptr);
}

TEST_F(LevelRewardDataTest, RandomHallOfFameRewardsBeyondTheList) {
  std::vector<LevelRewardItem*> all;
  for (int i = 0; i < 3; ++i) all.push_back(AddHallFame(5 * (i + 1), Simple("s" + std::to_string(i))));
  // No previous index has been stored yet, and the last entry of the list is used in that case.
  EXPECT_EQ(schedule->GetInitPrevRandomHallFameReward(), all[2]);  // absent: the last
  std::set<LevelRewardItem*> drawn;
  for (int i = 0; i < 3; ++i) drawn.insert(schedule->GetInitNextRandomHallFameReward());
  EXPECT_EQ(drawn.size(), 3u);  // unstored draws avoid the recent ones
  engine::PlayerPrefs::SetInt(LevelRewardData::KEY_INDEX_NEXT_HALL_FAME, 1);
  EXPECT_EQ(schedule->GetInitNextRandomHallFameReward(), all[1]);
  // Moving on turns the stored next reward into the previous one, which is why index 1 is then
  // found under the other key.
  EXPECT_EQ(schedule->GetNewPrevRandomHallFameReward(), all[1]);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelRewardData::KEY_INDEX_PREV_HALL_FAME, -1), 1);
  LevelRewardItem* next = schedule->GetNewNextRandomHallFameReward();
  // A new draw is stored, so asking again returns the same reward, as after a restart; without a
  // stored index each call draws anew.
  EXPECT_EQ(schedule->GetInitNextRandomHallFameReward(), next);
  engine::PlayerPrefs::SetInt(LevelRewardData::KEY_INDEX_PREV_HALL_FAME, 17);  // outside: the last again
  EXPECT_EQ(schedule->GetInitPrevRandomHallFameReward(), all[2]);
}

TEST_F(LevelRewardDataTest, TheSingleSkinIsTriedDuringItsLevelAndPutBack) {
  // The two skins need different texture paths, or the comparison of the material's texture could
  // not show the change.
  for (BaseSkinItem* skin : {PopIt(0), PopIt(1)}) skin->m_texSkin = "Test/Textures/" + skin->Name() + ".png";
  popIts->Init();
  tables->Init();
  Add(TypeReward::Single, 1)->m_reward = PopIt(1);
  AtLevel(1);
  const auto selected = popIts->Material()->MainTexture();
  schedule->NowSingleLevelReward();
  EXPECT_EQ(schedule->m_trySelect, PopIt(1));
  EXPECT_NE(popIts->Material()->MainTexture(), selected);
  schedule->ReturnSingleLevelReward();
  EXPECT_EQ(popIts->Material()->MainTexture(), selected);
  // Putting the skin back also clears the field that remembers the one on trial.
  EXPECT_EQ(schedule->m_trySelect, nullptr);
  settings.levelRewardVersion = 3;  // this version offers no single reward during the level
  schedule->NowSingleLevelReward();
  EXPECT_EQ(schedule->m_trySelect, nullptr);
}

TEST_F(LevelRewardDataTest, TheChecksRefuseWhatTheScheduleCannotPlay) {
  auto* broken = MakeSchedule("Test/Broken");
  // An empty list is reported alone, so the checks of single entries do not add to it.
  EXPECT_EQ(broken->Problems(false), std::vector<std::string>{"its reward list is empty"});
  // The bonus authored for level 6 is due at 5, the same as the crystals before it. Due levels
  // must strictly ascend, because the index moves through the list one entry at a time.
  broken->m_levelRewardItems = {Own(TypeReward::Crystal, 5, broken), Own(TypeReward::Bonus, 6, broken),
                                Own(TypeReward::Single, 9, broken)};
  // Being a registered asset is not enough: the skin must also belong to one of the skin
  // collections.
  broken->m_levelRewardItems[2]->m_reward = engine.Assets().Add("Test/Stray", std::make_unique<PopItSkinItem>());
  broken->m_levelBonusRewardItems->m_levelBonusRewardItems.clear();
  const std::vector<std::string> problems = broken->Problems(true);
  const auto has = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("bonus-level pool is empty"));
  EXPECT_TRUE(has("no HallFame entry while the hall of fame is on"));
  EXPECT_TRUE(has("entry 1 (Bonus, level 6): NeedLevel 5 does not ascend after 5"));
  EXPECT_TRUE(has("names the skin 'Test/Stray' that no skin collection holds"));
  // The exact count makes sure that no further problem is reported, for instance about the single
  // reward's level.
  EXPECT_EQ(problems.size(), 4u);
}

TEST_F(LevelRewardDataTest, ARefusedScheduleIsLoggedAndASoundOneIsPlayed) {
  auto* broken = MakeSchedule("Test/Broken");  // its list is empty
  AddHallFame(3, Simple("s"));
  // Version 4 selects this field, so the broken schedule is the first choice and the one from the
  // fixture is what the manager falls back to.
  Data().m_levelRewardDataWithCurrency_with_v_1_0_1_4 = broken;
  settings.levelRewardVersion = 4;
  engine::LogCapture log;
  EXPECT_EQ(Data().LevelRewardData(), schedule);
  EXPECT_EQ(Data().LevelRewardData(), schedule);
  // The schedule was asked for twice, yet the refusal is logged once, which keeps repeated calls
  // from filling the log.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Test/Broken' is refused: its reward list is empty"));
}

}  // namespace
