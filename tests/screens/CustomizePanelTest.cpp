/*
 * Opens the customize panel over prepared skin collections and checks its grid of cells, its tabs
 * and what a tap does to each type of cell. Ownership, tried skins and crystals are set before
 * Open, because the cells take their types from them when the grid is built. Taps then go through
 * the real event system, and the results are read from the cells, the skin data and the player's
 * balance.
 */
#include "tests/screens/ContentPanelFixture.h"

#include "screens/CustomizePanel.h"

#include <cmath>

#include "screens/Tab.h"

namespace {

class CustomizePanelTest : public ContentPanelFixture {
 protected:
  CustomizePanelTest() : ContentPanelFixture(GameScenes::CustomizePanel) {}
  // Hides the base template, so tests can call Open without naming the panel type.
  CustomizePanel* Open() { return ContentPanelFixture::Open<CustomizePanel>(); }
  static std::vector<ShopItemType> Types(const CustomizePanel& panel) {
    std::vector<ShopItemType> types;
    for (ShopItem* cell : panel.Cells()) types.push_back(cell->GetShopItemType());
    return types;
  }
  // The start skin in use, the first further skin owned, the second tried on.
  void OwnOneTryOne(SkinCollection& skins) {
    // Items() does not contain the start skin, so index 0 is the first further one. In the grid
    // these three become cells 0, 1 and 2.
    skins.Items()[0]->Open();
    skins.StartItem()->Select();
    skins.Items()[1]->Try();
  }

};

using T = ShopItemType;

TEST_F(CustomizePanelTest, OwnedCellsComeFirstThenTriedThenLockedAndATabRebuildsTheGrid) {
  OwnOneTryOne(*data->PopItSkinData());
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // One more than Items(), for the start skin.
  const std::size_t popIts = data->PopItSkinData()->Items().size() + 1;
  std::vector<T> expected{T::Active, T::NonActive, T::Ads};
  // The three cells named above stay in front and resize fills the rest of the grid with Locked.
  expected.resize(popIts, T::Locked);
  EXPECT_EQ(Types(*panel), expected) << "with the hall of fame off a tried skin is an ad cell";
  EXPECT_EQ(panel->Cells()[0]->GetBaseSkinItem(), data->PopItSkinData()->StartItem());

  TapPath("CustomizePanel/Dummy/Content/Sheet/Tabs/Tables");
  // One more frame after the tap gives the old cells time to leave before the children are
  // counted.
  engine.Step();
  const std::size_t tables = data->TableSkinData()->Items().size() + 1;
  ASSERT_EQ(panel->Cells().size(), tables);
  // Counts the real child objects, since cells left over from the first tab would not show in
  // Cells().
  EXPECT_EQ(panel->content->GetTransform().ChildCount(), static_cast<int>(tables)) << "the old grid is gone";
  EXPECT_EQ(panel->Cells()[0]->GetShopItemType(), T::Active);
}

TEST_F(CustomizePanelTest, ChoosingAnOwnedSkinPutsItOnTheToyAndRingsItsCell) {
  OwnOneTryOne(*data->PopItSkinData());
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ShopItem* owned = panel->Cells()[1];
  Tap(owned->GetGameObject());
  EXPECT_EQ(owned->GetShopItemType(), T::Active);
  // The cell that was in use has to give way, so that a single cell stays active.
  EXPECT_EQ(panel->Cells()[0]->GetShopItemType(), T::NonActive);
  EXPECT_EQ(data->PopItSkinData()->Selected(), owned->GetBaseSkinItem());

  // Capturing starts here so that only the two taps below, which must change nothing, are checked
  // for warnings.
  engine::LogCapture log;
  Tap(owned->GetGameObject());  // the cell in use
  Tap(panel->Cells().back()->GetGameObject());  // a locked one
  EXPECT_EQ(Types(*panel)[1], T::Active);
  EXPECT_EQ(panel->Cells().back()->GetShopItemType(), T::Locked);
  EXPECT_EQ(data->PopItSkinData()->Selected(), owned->GetBaseSkinItem());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CustomizePanelTest, CrystalsEqualToThePriceBuyTheTriedSkinOnce) {
  // With this on, a tried skin the player can afford is sold for crystals; otherwise it is an ad
  // cell.
  settings.isEnableHallFame = 1;
  OwnOneTryOne(*data->PopItSkinData());
  PlayerData* player = data->PlayerData();
  const int price = data->UiDataConfig()->PopItSkinPrice();
  // The balance is exactly the price, so an equal amount must be enough, and paying must bring it
  // to 0.
  player->AddCrystals(price);
  int updates = 0;
  engine::Subscription<> money(CustomizePanel::OnMoneyUpdate, [&] { ++updates; });
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ShopItem* tried = panel->Cells()[2];
  ASSERT_EQ(tried->GetShopItemType(), T::Coin);
  Tap(tried->GetGameObject());
  EXPECT_EQ(player->Crystals(), 0);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(tried->GetShopItemType(), T::Active);
  EXPECT_TRUE(tried->GetBaseSkinItem()->IsOpen());
  EXPECT_EQ(data->PopItSkinData()->Selected(), tried->GetBaseSkinItem());
}

TEST_F(CustomizePanelTest, ATriedSkinTheBalanceCannotPayIsAnAdCell) {
  settings.isEnableHallFame = 1;
  OwnOneTryOne(*data->PopItSkinData());
  // One crystal short turns the cell into an ad cell, though it still carries its price.
  data->PlayerData()->AddCrystals(data->UiDataConfig()->PopItSkinPrice() - 1);
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Cells()[2]->GetShopItemType(), T::Ads);
  EXPECT_EQ(panel->Cells()[2]->Price(), data->UiDataConfig()->PopItSkinPrice());
}

TEST_F(CustomizePanelTest, TheChosenTabStandsOutByItsColourAndTheOtherFollowsWhenSwitched) {
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  engine::Scene* scene = engine.Scenes().GetSceneByName(kPanel);
  Tab* toys = scene->Find("CustomizePanel/Dummy/Content/Sheet/Tabs/Toys")->GetComponent<Tab>();
  Tab* tables = scene->Find("CustomizePanel/Dummy/Content/Sheet/Tabs/Tables")->GetComponent<Tab>();
  // If both colours were equal, the checks below would pass whichever tab was chosen.
  ASSERT_NE(toys->activeColor, toys->nonActiveColor) << "a chosen tab does not look like the others";
  EXPECT_EQ(toys->backgroundImage->GetColor(), toys->activeColor);
  EXPECT_EQ(tables->backgroundImage->GetColor(), tables->nonActiveColor);
  TapPath("CustomizePanel/Dummy/Content/Sheet/Tabs/Tables");
  engine.Step();
  EXPECT_EQ(toys->backgroundImage->GetColor(), toys->nonActiveColor);
  EXPECT_EQ(tables->backgroundImage->GetColor(), tables->activeColor);
}

// A locked cell's error sound goes unheard on a muted phone: its lock shakes and settles back.
TEST_F(CustomizePanelTest, ATapOnALockedCellShakesItsLock) {
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ShopItem* locked = panel->Cells().back();
  ASSERT_EQ(locked->GetShopItemType(), T::Locked);
  engine::Transform& lock = locked->blockOverlay->GetTransform();
  // Euler angles may come back as 0 to 360, so a small tilt to the other side could read as 358.
  // The remainder turns that into -2, and the tilt can be compared with 0.
  const auto tilt = [&] { return std::remainder(lock.LocalEulerAngles().z, 360.0f); };
  Tap(locked->GetGameObject());
  // Three frames fall inside the shake, and the 30 after them, half a second, are enough for it to
  // end.
  engine.StepFrames(3);
  EXPECT_GT(std::abs(tilt()), 1.0f) << "turned away while it shakes";
  engine.StepFrames(30);
  EXPECT_NEAR(tilt(), 0.0f, 0.01f) << "and upright again";
  EXPECT_EQ(locked->GetShopItemType(), T::Locked);
}

}  // namespace
