#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BaseSkinItem.h"
#include "content/ContentTypes.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "content/UiDataConfig.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "feedback/FeedbackTypes.h"
#include "screens/CustomizePanel.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

namespace {

class RecipeStandIn : public engine::ObjectTemplate {
 public:
  void Load(const engine::FieldReader&, engine::ObjectReadContext&) override {}
};

// The shipped wardrobe over the shipped skins, an in-memory store and settings set by the test.
class CustomizePanelTest : public ::testing::Test {
 protected:
  CustomizePanelTest() {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    engine.SetAppFacts(std::move(facts));
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    engine::ui::RegisterUiTypes();
    RegisterContentTypes();
    RegisterFeedbackTypes();
    engine::TypeRegistry::RegisterAsset<RecipeStandIn>("LevelRecipe");
    RegisterScreensTypes();
    settings.levelRewardVersion = 2;  // a currency version: crystals move
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    engine::Resources::LoadAll<engine::DataAsset>("Data Manager");
    data = Game::DataManager::Instance();
    data->PopItSkinData()->Init();
    data->TableSkinData()->Init();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    events->SetPointerSource([this] {
      engine::ui::PointerSample now = pointer;
      pointer.down = pointer.up = false;
      return now;
    });
    GameUIInstaller installer;
    engine.Service<engine::di::Container>().Install(installer);
    ui = engine.Service<engine::di::Container>().Resolve<GameUiManager>();
    engine.Scenes().RegisterFile(kPanel, (engine.Assets().Root() / "Panels" / (kPanel + ".json")).string());
  }
  ~CustomizePanelTest() override { GameSettings::SetSource(nullptr); }

  CustomizePanel* Open() {
    ui->ShowUiPanel(kPanel, false);
    EXPECT_TRUE(engine.StepUntil([&] { return ui->IsOpened(kPanel) && !ui->IsInAnimation(); }, 3));
    engine.StepFrames(40);  // past the touch guard
    engine::Scene* scene = engine.Scenes().GetSceneByName(kPanel);
    return scene ? scene->Find(kPanel)->GetComponent<CustomizePanel>() : nullptr;
  }
  void Tap(engine::GameObject& object) {
    const glm::vec2 at = engine::ui::RectTransform::Of(object).WorldRect().Center();
    pointer = {at, true, true, false, false};
    engine.Step();
    pointer = {at, false, false, true, false};
    engine.Step();
  }
  void TapPath(const std::string& path) { Tap(*engine.Scenes().GetSceneByName(kPanel)->Find(path)); }
  static std::vector<ShopItemType> Types(const CustomizePanel& panel) {
    std::vector<ShopItemType> types;
    for (ShopItem* cell : panel.Cells()) types.push_back(cell->GetShopItemType());
    return types;
  }
  // The start skin in use, the first further skin owned, the second tried on.
  void OwnOneTryOne(SkinCollection& skins) {
    skins.Items()[0]->Open();
    skins.StartItem()->Select();
    skins.Items()[1]->Try();
  }

  const std::string kPanel = GameScenes::CustomizePanel;
  engine::Engine engine;
  TesseraGameConfig settings;
  Game::DataManager* data = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::PointerSample pointer;
  GameUiManager* ui = nullptr;
};

using T = ShopItemType;

TEST_F(CustomizePanelTest, OwnedCellsComeFirstThenTriedThenLockedAndATabRebuildsTheGrid) {
  OwnOneTryOne(*data->PopItSkinData());
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const std::size_t popIts = data->PopItSkinData()->Items().size() + 1;
  std::vector<T> expected{T::Active, T::NonActive, T::Ads};
  expected.resize(popIts, T::Locked);
  EXPECT_EQ(Types(*panel), expected) << "with the hall of fame off a tried skin is an ad cell";
  EXPECT_EQ(panel->Cells()[0]->GetBaseSkinItem(), data->PopItSkinData()->StartItem());

  TapPath("CustomizePanel/Dummy/Content/Sheet/Tabs/Tables");
  engine.Step();
  const std::size_t tables = data->TableSkinData()->Items().size() + 1;
  ASSERT_EQ(panel->Cells().size(), tables);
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
  EXPECT_EQ(panel->Cells()[0]->GetShopItemType(), T::NonActive);
  EXPECT_EQ(data->PopItSkinData()->Selected(), owned->GetBaseSkinItem());

  engine::LogCapture log;
  Tap(owned->GetGameObject());  // the cell in use
  Tap(panel->Cells().back()->GetGameObject());  // a locked one
  EXPECT_EQ(Types(*panel)[1], T::Active);
  EXPECT_EQ(panel->Cells().back()->GetShopItemType(), T::Locked);
  EXPECT_EQ(data->PopItSkinData()->Selected(), owned->GetBaseSkinItem());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CustomizePanelTest, CrystalsEqualToThePriceBuyTheTriedSkinOnce) {
  settings.isEnableHallFame = 1;
  OwnOneTryOne(*data->PopItSkinData());
  PlayerData* player = data->PlayerData();
  const int price = data->UiDataConfig()->PopItSkinPrice();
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
  data->PlayerData()->AddCrystals(data->UiDataConfig()->PopItSkinPrice() - 1);
  CustomizePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Cells()[2]->GetShopItemType(), T::Ads);
  EXPECT_EQ(panel->Cells()[2]->Price(), data->UiDataConfig()->PopItSkinPrice());
}

}  // namespace
