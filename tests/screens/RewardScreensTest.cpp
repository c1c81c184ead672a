/*
 * Drives the reward screens from the outside: a fixture's Offer or Hand sets up schedule, player
 * and handed-over data, Open shows the panel, taps go in by object path, and the checks read the
 * skins, the crystals, the panel manager's data and the analytics file. What a panel must find on
 * opening is set before Open. A tap that leads to an ad goes through a network check first, so
 * those tests pump frames with Settle or SettleUntil before judging the result. Many taps are
 * doubled to prove that a choice counts once although the panel is still on screen.
 */
#include <gtest/gtest.h>

#include <any>

#include "RewardScreensFixture.h"
#include "core/SaveService.h"
#include "effects/CoinManager.h"
#include "publisher/TesseraAdsType.h"
#include "screens/BonusLevelPanel.h"
#include "screens/BonusPanelData.h"
#include "screens/FlyingRankRewardData.h"
#include "screens/PickUpItem.h"
#include "screens/RankRewardPanel.h"
#include "screens/SaveSimplePanel.h"
#include "screens/ShopPanel.h"
#include "screens/SingleRewardPanel.h"

namespace {

class SingleRewardTest : public RewardScreensFixture {
 protected:
  // The offered skin, kept so that a test can ask afterwards whether it was opened or left to be
  // tried on.
  BaseSkinItem* skin = nullptr;
  // With the hall of fame on (the schedule then needs a step) crystals buy the skin.
  void Offer(int crystals, bool hallFame = true) {
    // Must be set before Open: with it on, the card has the crystal button, with it off just the
    // ad button.
    settings.isEnableHallFame = hallFame ? 1 : 0;
    AtLevel(3);
    LevelRewardItem* entry = Add(TypeReward::Single, 3);
    skin = entry->m_reward = PopIt(1);
    // Showing the offer moves the schedule on, so it gets a further entry after the single reward.
    Add(TypeReward::Shop, 4);
    Tail();
    // The balance is in place before Open because the card opens in a state that depends on it:
    // 100 crystals show the Sale mark, 99 hide it.
    Player().AddCrystals(crystals);
    Open(GameScenes::SingleRewardPanel);
  }
};

TEST_F(SingleRewardTest, BuyingWithExactlyThePriceSpendsItOnceEvenUnderADoubleTap) {
  Offer(100);
  EXPECT_TRUE(skin->IsTry());
  EXPECT_EQ(Index(), 1);  // the schedule and the player moved on as the offer was shown
  EXPECT_EQ(Player().Level(), 4);
  EXPECT_FALSE(IsActive("Card/AdButton"));
  EXPECT_TRUE(IsActive("Card/Sale"));
  Tap("Card/CoinButton");
  // The first tap leaves 100 - 100 = 0 crystals. The second lands before the panel is gone and
  // must neither charge again nor start an ad.
  Tap("Card/CoinButton");
  EXPECT_TRUE(skin->IsOpen());
  EXPECT_EQ(Player().Crystals(), 0);
  EXPECT_EQ(Get<engine::ui::Text>("Money/Count")->GetText(), "0");
  EXPECT_TRUE(BackToTheGame());
  // Read again once the panel has closed, so a second charge that came late would show as well.
  EXPECT_EQ(Player().Crystals(), 0);
  EXPECT_TRUE(EventNames().empty());  // a purchase reports nothing
}

// Goes through the ways an ad can fail to pay out (offline, no ad available, closed early) and
// then a watched one, all on the same open panel. This also proves that a failed try leaves the
// button usable.
TEST_F(SingleRewardTest, TooFewCrystalsTurnTheBuyButtonIntoAnAdThatGrantsOnlyWhenWatched) {
  Offer(99);
  EXPECT_FALSE(IsActive("Card/Sale"));
  // One crystal short of the price of 100, so the price is drawn dimmed, while the button itself
  // still takes taps.
  EXPECT_FLOAT_EQ(Get<engine::ui::Text>("Card/CoinButton/Price")->GetColor().a, 0.7f);

  Vantorel::Core::Network::SetSettings({server_.Url("/probe"), 5, true});  // offline
  Tap("Card/CoinButton");
  Settle();
  // The network check refused, so no ad was even started. Without the Settle above this would pass
  // simply because the check had no answer yet.
  EXPECT_FALSE(Ads().Current());
  EXPECT_FALSE(skin->IsOpen());

  Vantorel::Core::Network::SetSettings({server_.Url("/probe"), 5, false});
  // The network is back, but this placement has no ad to show. That is a different refusal from
  // being offline, with the same outcome for the player.
  Ads().SetAvailable(TesseraAdsType::RewardSingleReward, false);
  Tap("Card/CoinButton");
  Settle();
  EXPECT_FALSE(Ads().Current());

  Ads().SetAvailable(TesseraAdsType::RewardSingleReward, true);
  Tap("Card/CoinButton");
  // The ad starts some frames after the tap, once the check is answered. Close has to wait for it,
  // or there would be no ad to close.
  ASSERT_TRUE(SettleUntil([&] { return Ads().Current().has_value(); }));
  Ads().Close();  // closed early
  Settle();
  EXPECT_FALSE(skin->IsOpen());
  EXPECT_TRUE(ui->IsOpened(GameScenes::SingleRewardPanel));

  Tap("Card/CoinButton");
  // A second tap while the first is still being handled. The single event expected below shows
  // that it did not grant the reward twice.
  Tap("Card/CoinButton");
  EXPECT_TRUE(SettleUntil([&] { return skin->IsOpen(); }));
  EXPECT_TRUE(skin->IsOpen());
  // The ad paid for the skin, so the 99 crystals stay untouched.
  EXPECT_EQ(Player().Crystals(), 99);
  EXPECT_TRUE(BackToTheGame());
  // One line for the whole offer: the three tries that failed left nothing in the analytics file.
  ASSERT_EQ(Events().size(), 1u);
  // The offer was made at level 3, but the player moved on to level 4 as it was shown, and the
  // event carries the 4.
  EXPECT_EQ(Events()[0]["name"], "single_reward_popit_4_level");
  EXPECT_EQ(Events()[0]["value"], "True");
}

TEST_F(SingleRewardTest, NoThanksTakesNoTapUntilItHasFadedInThenHandsTheOfferBack) {
  // 500 crystals would cover the price of 100, so a missing crystal button can come only from the
  // hall of fame being off.
  Offer(500, false);
  EXPECT_FALSE(IsActive("Card/CoinButton"));  // without the hall of fame only the ad is offered
  EXPECT_TRUE(IsActive("Card/AdButton"));
  Tap("NoThanks");
  EXPECT_TRUE(ui->IsOpened(GameScenes::SingleRewardPanel));
  // The text is no raycast target while it is hidden, which is why the tap above went nowhere.
  EXPECT_FALSE(Get<engine::ui::Text>("NoThanks")->RaycastTarget());
  WaitForNoThanks();
  // Half opacity is where the fade ends, not a fade caught midway.
  EXPECT_FLOAT_EQ(Get<engine::ui::Text>("NoThanks")->GetColor().a, 0.5f);
  Tap("NoThanks");
  EXPECT_TRUE(BackToTheGame());
  EXPECT_FALSE(skin->IsOpen());
  EXPECT_EQ(Player().Crystals(), 500);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0]["name"], "single_reward_popit_4_level");
  // Turning the offer down is reported under the same name as taking it; the value tells the two
  // apart.
  EXPECT_EQ(Events()[0]["value"], "False");
}

class ShopTest : public RewardScreensFixture {
 protected:
  void SetUp() override {
    RewardScreensFixture::SetUp();
    // The skins have to exist before a test calls Offer, since PopIt(i) and Table(i) are looked up
    // while its arguments are built.
    Skins(2, 2);
  }
  // The order of the skins is the order of the cells: the first goes into Cell0. Fewer than three
  // leave the remaining cells hidden.
  void Offer(int crystals, std::vector<BaseSkinItem*> skins) {
    AtLevel(10);
    Add(TypeReward::Shop, 10)->m_shopRewards = std::move(skins);
    Tail();
    Player().AddCrystals(crystals);
    Open(GameScenes::ShopPanel);
  }
  PickUpItem* Cell(int i) { return Get<PickUpItem>("Card/Cells/Cell" + std::to_string(i)); }
};

TEST_F(ShopTest, BuyingTheFirstCellWithExactlyItsPriceTurnsTheOthersIntoAdCellsInPlace) {
  Offer(50, {Table(1), PopIt(1), PopIt(2)});
  // Prices belong to the cells, not to the skins: PopIt(2) costs 500 here in the third cell, but
  // PopIt(2) in the second cell of the next test costs 100.
  EXPECT_EQ(Cell(0)->Price(), 50);
  EXPECT_EQ(Cell(1)->Price(), 100);
  EXPECT_EQ(Cell(2)->Price(), 500);
  // 50 crystals just cover the first cell's 50 and fall short of the second's 100, so that one
  // opens as an ad cell.
  EXPECT_EQ(Cell(0)->pickUpItemType, PickUpItemType::Coin);
  EXPECT_EQ(Cell(1)->pickUpItemType, PickUpItemType::Ads);
  EXPECT_FALSE(IsActive("Card/NextButton"));
  Tap("Card/Cells/Cell0");
  Tap("Card/Cells/Cell0");  // a claimed cell only sounds its error
  EXPECT_EQ(Player().Crystals(), 0);
  EXPECT_TRUE(Table(1)->IsOpen());
  EXPECT_EQ(Cell(0)->pickUpItemType, PickUpItemType::Claimed);
  EXPECT_TRUE(IsActive("Card/Cells/Cell0/Claimed"));
  EXPECT_EQ(Cell(2)->pickUpItemType, PickUpItemType::Ads);
  // Once something has been taken, the way out is the next button, and "no thanks" is gone.
  EXPECT_TRUE(IsActive("Card/NextButton"));
  EXPECT_FALSE(IsActive("NoThanks"));
  // Unlike a single reward, a skin bought here with crystals is reported. The second tap on the
  // claimed cell adds no line.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0]["name"], "mini_shop_table11_level");
  EXPECT_EQ(Events()[0]["value"], 1);

  // With 0 crystals left, just an ad can open this cell. The panel stays open, so several skins
  // can be taken in one visit.
  Tap("Card/Cells/Cell1");  // an ad cell
  EXPECT_TRUE(SettleUntil([&] { return PopIt(1)->IsOpen(); }));
  EXPECT_TRUE(PopIt(1)->IsOpen());
  EXPECT_TRUE(IsActive("Card/Cells/Cell1/ClaimedGreen"));
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[1]["name"], "mini_shop_popit11_level");
  EXPECT_EQ(Events()[1]["value"], 3);

  Tap("Card/NextButton");
  EXPECT_TRUE(BackToTheGame());
  EXPECT_FALSE(PopIt(2)->IsOpen());
  EXPECT_TRUE(PopIt(2)->IsTry());  // the untaken skin waits to be tried on
}

TEST_F(ShopTest, FewerSkinsFillOnlyTheirCellsAndLeavingTakesNothing) {
  Offer(1000, {PopIt(1), PopIt(2)});
  EXPECT_TRUE(IsActive("Card/Cells/Cell1"));
  EXPECT_FALSE(IsActive("Card/Cells/Cell2"));
  // 1000 crystals would pay for both cells, so leaving empty-handed is the player's choice and not
  // a lack of crystals.
  EXPECT_EQ(Cell(1)->Price(), 100);
  WaitForNoThanks();
  Tap("NoThanks");
  EXPECT_TRUE(BackToTheGame());
  EXPECT_EQ(Player().Crystals(), 1000);
  EXPECT_TRUE(PopIt(1)->IsTry());
  EXPECT_TRUE(PopIt(2)->IsTry());
  // Leaving the shop reports nothing, whereas turning down a single reward writes a "False" line.
  EXPECT_TRUE(Events().empty());
}

// Crystals still in the air when an offer opens land on the offer's own counter, the one that
// stays on screen, not on the heads-up counter that went with the game panel.
struct CrystalTargetCase {
  // Ends up in the test's name, so it may hold only letters, digits and underscores and must
  // differ between cases.
  const char* name;
  std::string panel;
  TypeReward type;
};
// Without this, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CrystalTargetCase& c, std::ostream* os) { *os << c.name; }

class CrystalTargetTest : public RewardScreensFixture, public testing::WithParamInterface<CrystalTargetCase> {};

TEST_P(CrystalTargetTest, TheOfferPointsTheCrystalsAtItsOwnCounter) {
  Skins(2, 2);
  AtLevel(3);
  LevelRewardItem* entry = Add(GetParam().type, 3);
  // Both reward fields are filled, so the same entry serves the single reward and the shop,
  // whichever type the case asks for.
  entry->m_reward = PopIt(1);
  entry->m_shopRewards = {PopIt(1), PopIt(2)};
  Tail();
  Effects::CoinManager* coins = Effects::CoinManager::Instance();
  // Stands in for the heads-up counter: the crystals have a target before the offer opens, and
  // opening must replace it.
  coins->SetCoinPanel(engine::GameObject::Create(Effects::CoinManager::kCoinPanelName));
  Open(GetParam().panel);
  // Asserted first because the comparison below would also hold if both sides were null.
  ASSERT_NE(Find("Money/Crystal"), nullptr);
  EXPECT_EQ(coins->CoinPanel(), Find("Money/Crystal"));
}

INSTANTIATE_TEST_SUITE_P(Offers, CrystalTargetTest,
                         testing::Values(CrystalTargetCase{"SingleReward", GameScenes::SingleRewardPanel, TypeReward::Single},
                                         CrystalTargetCase{"Shop", GameScenes::ShopPanel, TypeReward::Shop}),
                         [](const auto& info) { return std::string(info.param.name); });

// A skin's picture stays on the tile or cell it is shown on, whichever kind of skin it is and
// however it is turned.
struct PictureFitCase {
  const char* name;
  // Picks the kind of skin that Skin(i) returns, so the same tests run over both kinds.
  bool popIt;
};
void PrintTo(const PictureFitCase& c, std::ostream* os) { *os << c.name; }

class PictureFitTest : public RewardScreensFixture, public testing::WithParamInterface<PictureFitCase> {
 protected:
  // The outer 28 units of the card picture under tiles and cells are its drop shadow.
  static constexpr float kCardShadow = 28;
  // The visible part of a card in world units. The shadow is given in the card's own units, so it
  // is scaled by world width over local width: a card 300 wide drawn 150 wide gets an inset of 28
  // * 150 / 300 = 14. The same inset is used vertically, which assumes equal scaling on both axes.
  // The object must exist, as Find's result is dereferenced.
  engine::Rect Face(const std::string& path) {
    const auto& rect = engine::ui::RectTransform::Of(*Find(path));
    const engine::Rect world = rect.WorldRect();
    const float inset = kCardShadow * world.width / rect.GetRect().width;
    return {world.x + inset, world.y + inset, world.width - 2 * inset, world.height - 2 * inset};
  }
  engine::Rect Bounds(const std::string& path) { return engine::ui::RectTransform::Of(*Find(path)).WorldRect(); }
  // Touching edges still count as inside.
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
  }
  // A gap along one axis is enough, and a shared edge counts as apart: 0 to 10 and 10 to 20 do not
  // overlap.
  static bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
  }
  BaseSkinItem* Skin(int i) { return GetParam().popIt ? PopIt(i) : Table(i); }
};

TEST_P(PictureFitTest, TheSingleRewardsPictureStaysOnItsTileAtThePeakOfItsPulse) {
  AtLevel(3);
  Add(TypeReward::Single, 3)->m_reward = Skin(1);
  Tail();
  Open(GameScenes::SingleRewardPanel);
  // Measured once, before the loop: the pulse moves the picture, and the tile is the fixed frame
  // it is held against.
  const engine::Rect tile = Face("Card/Glow");
  int outside = 0;
  for (int frame = 0; frame < 120; ++frame) {  // two beats of the picture's idle pulse
    engine.Step();
    // Counted rather than expected frame by frame, so a picture that is too large gives one
    // failure with a number instead of up to 120.
    if (!Inside(Bounds("Card/Reward"), tile)) ++outside;
  }
  EXPECT_EQ(outside, 0) << "frames with the picture over the tile's edge";
}

TEST_P(PictureFitTest, EveryShopPictureStaysOnItsCellAndOffItsPrice) {
  AtLevel(10);
  // Three cells but two skins of a kind, so the first one appears twice.
  Add(TypeReward::Shop, 10)->m_shopRewards = {Skin(1), Skin(2), Skin(1)};
  Tail();
  Open(GameScenes::ShopPanel);
  for (int i = 0; i < 3; ++i) {
    const std::string cell = "Card/Cells/Cell" + std::to_string(i);
    EXPECT_TRUE(Inside(Bounds(cell + "/Icon"), Face(cell))) << cell;
    EXPECT_TRUE(Apart(Bounds(cell + "/Icon"), Bounds(cell + "/Offer/PriceBack"))) << cell;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, PictureFitTest,
                         testing::Values(PictureFitCase{"PopIt", true}, PictureFitCase{"Table", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class BonusOfferTest : public RewardScreensFixture {
 protected:
  // Kept so that the bonus handed to the game can be compared with the one this entry holds.
  LevelRewardItem* entry = nullptr;
  void Offer() {
    AtLevel(5);
    entry = Add(TypeReward::Bonus, 5);
    Tail();
    Open(GameScenes::BonusLevelPanel);
  }
};

TEST_F(BonusOfferTest, TheFirstBonusLevelIsFreeAndCannotBeSkipped) {
  Offer();
  EXPECT_TRUE(IsActive("Card/PlayFreeButton"));
  EXPECT_FALSE(IsActive("Card/PlayAdButton"));
  WaitForNoThanks();
  // The usual wait is over and it still takes no touch: the first bonus level offers no way to
  // decline.
  EXPECT_FALSE(Get<engine::ui::Text>("NoThanks")->RaycastTarget());
  Tap("Card/PlayFreeButton");
  Tap("Card/PlayFreeButton");
  EXPECT_TRUE(BackToTheGame());
  int stored = 0;
  // Playing the free level is what uses it up, and the mark goes into the save. Starting stored at
  // 0 means that the 1 can only have been read from there.
  EXPECT_TRUE(SaveService::TryGetSavedIntValue("FirstBonus", stored));
  EXPECT_EQ(stored, 1);
  // The pointer form of any_cast gives null for a missing or different type instead of throwing,
  // so the assert below can report it.
  const auto* data = std::any_cast<BonusPanelData>(&ui->Data());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isOpened);
  EXPECT_FALSE(data->isRank);
  EXPECT_EQ(data->levelBonusItemInfo, entry->BonusReward());
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0]["name"], "simple_dimple_level_5_level");
  EXPECT_EQ(Events()[0]["value"], "True");
}

TEST_F(BonusOfferTest, LaterOffersNeedAnAdAndASkipLeavesNoRecord) {
  // Has to come before Offer, because the buttons are already chosen when the panel has opened.
  BonusLevelPanel::SetIsFirstBonus(false);
  Offer();
  EXPECT_FALSE(IsActive("Card/PlayFreeButton"));
  EXPECT_TRUE(IsActive("Card/PlayAdButton"));
  WaitForNoThanks();
  Tap("NoThanks");
  EXPECT_TRUE(BackToTheGame());
  // The skip hands the game no bonus level to start, yet it is still reported, as the "False"
  // below shows.
  EXPECT_FALSE(ui->Data().has_value());
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0]["value"], "False");
}

TEST_F(BonusOfferTest, FreeBonusLevelsShowOnlyTheFreeButtonEveryTime) {
  // With the first-time gift out of the way, the free button can come only from the setting on the
  // next line.
  BonusLevelPanel::SetIsFirstBonus(false);
  settings.isFreeBonusLevel = 1;
  Offer();
  EXPECT_TRUE(IsActive("Card/PlayFreeButton"));
  EXPECT_FALSE(IsActive("Card/PlayAdButton"));
}

class AfterBonusTest : public RewardScreensFixture {
 protected:
  LevelHallFameItem* step = nullptr;
  int ended = 0;
  // The end signals of all three panels feed one counter, so an expected 1 also proves that none
  // of the other panels signalled alongside.
  engine::Subscription<> plain{SaveSimplePanel::OnEndBonusLevel, [this] { ++ended; }};
  engine::Subscription<> ranked{SaveSimpleWithRankPanel::OnEndBonusLevel, [this] { ++ended; }};
  engine::Subscription<> rankEnd{RankRewardPanel::OnEndBonusLevel, [this] { ++ended; }};
  // Plays the part of a finished bonus level: it leaves its step in the manager's data, where the
  // next panel picks it up. It must run before Open.
  void Hand(bool rank) {
    step = Simple("Apple", rank);
    BonusPanelData data;
    data.isOpened = true;
    data.isRank = rank;
    data.levelHallFameItem = step;
    ui->SetData(data);
  }
};

TEST_F(AfterBonusTest, AWatchedAdSavesTheSimpleOnceAndEndsTheBonusLevel) {
  Hand(true);
  Open(GameScenes::SaveSimpleWithRankPanel);
  // The panel takes the data and clears it, so a panel shown later does not act on it again.
  EXPECT_FALSE(ui->Data().has_value());
  // Opening the panel is enough to mark the step as shown; saving it takes the ad.
  EXPECT_TRUE(step->IsShown());
  EXPECT_EQ(Get<engine::ui::Text>("Card/Rank/Name")->GetText(), "Apple rank");
  Tap("Card/SaveButton");
  Tap("Card/SaveButton");
  EXPECT_TRUE(SettleUntil([&] { return step->IsSave(); }));
  EXPECT_TRUE(BackToTheGame());
  EXPECT_TRUE(step->IsSave());
  EXPECT_EQ(ended, 1);
}

TEST_F(AfterBonusTest, AnAdClosedEarlySavesNothingAndNoThanksEndsTheSameWay) {
  Hand(false);
  Open(GameScenes::SaveSimplePanel);
  Tap("Card/SaveButton");
  ASSERT_TRUE(SettleUntil([&] { return Ads().Current().has_value(); }));
  Ads().Close();
  Settle();
  EXPECT_FALSE(step->IsSave());
  WaitForNoThanks();
  Tap("NoThanks");
  EXPECT_TRUE(BackToTheGame());
  EXPECT_FALSE(step->IsSave());
  // The closed ad did not end the bonus level, or "no thanks" would have brought the count to 2.
  EXPECT_EQ(ended, 1);
}

TEST_F(AfterBonusTest, WithoutAStepThePanelSaysSoAndLeavesAtOnce) {
  engine::LogCapture log;
  // Set by hand because Open would assert that the panel comes to rest on screen, and this one
  // leaves at once. BackToTheGame needs the name to know which panel must be gone.
  panel_ = GameScenes::SaveSimplePanel;
  ui->ShowUiPanel(GameScenes::SaveSimplePanel, true);
  EXPECT_TRUE(BackToTheGame());
  // the game panel shown again reads the fixture's empty schedule, which is refused in the log too
  EXPECT_TRUE(log.Contains("No exists reward item"));
  // The end is signalled even though there was nothing to save.
  EXPECT_EQ(ended, 1);
}

TEST_F(AfterBonusTest, TheRankPanelsNextButtonWorksOnce) {
  Hand(true);
  Open(GameScenes::RankRewardPanel);
  EXPECT_FALSE(ui->Data().has_value());
  EXPECT_EQ(Get<engine::ui::Text>("Card/RankName")->GetText(), "Apple rank");
  Tap("Card/NextButton");
  // The panel is still closing when this tap lands, and it must not signal the end a second time.
  Tap("Card/NextButton");
  EXPECT_TRUE(BackToTheGame());
  EXPECT_EQ(ended, 1);
}

TEST_F(AfterBonusTest, TheFlyingRankShowsItsNameStaysAndHidesItself) {
  // The flying rank is laid over the game panel, so that panel has to be open first. It is still
  // open after the rank has gone.
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  ui->SetData(FlyingRankRewardData{{"Pop Star", "", "", engine::Color::White()}});
  // Get looks objects up in the scene named by panel_, and this test shows its panels without
  // Open.
  panel_ = GameScenes::RankRewardFlyingPanel;
  ui->ShowUiPanel(GameScenes::RankRewardFlyingPanel, false);
  ASSERT_TRUE(Shown(GameScenes::RankRewardFlyingPanel));
  EXPECT_FALSE(ui->Data().has_value());
  EXPECT_EQ(Get<engine::ui::Text>("Name")->GetText(), "Pop Star");
  engine.StepFrames(60);
  EXPECT_TRUE(ui->IsOpened(GameScenes::RankRewardFlyingPanel));  // still idling
  // No tap is made: the panel has to close by itself.
  EXPECT_TRUE(engine.StepUntil([&] { return !ui->IsOpened(GameScenes::RankRewardFlyingPanel); }, 3));
  EXPECT_TRUE(ui->IsOpened(GameScenes::GamePanel));
}

}  // namespace
