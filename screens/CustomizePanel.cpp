/*
 * Fills the wardrobe's grid for the chosen tab and carries out what a tap on a cell asks for. A
 * tab change reaches OnTabChanged, which throws the old cells away and builds new ones through
 * InstantiateShopItem; each cell reports its taps to OnShopItemClick, which acts on the cell's
 * current type. The subscription from OnEnable has to stand before Init chooses the first tab,
 * since nothing else in Init fills the grid. Selecting, opening and paying go through the skin and
 * the player data, while the cells only show the result.
 */
#include "screens/CustomizePanel.h"

#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "engine/async/Delay.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"
#include "publisher/TesseraAdsManager.h"
#include "publisher/TesseraSdk.h"
#include "screens/RewardButtonController.h"

namespace {

// For the first 500 ms after Init the background takes no touches.
constexpr int kTouchGuardMs = 500;

// Null means there is no data manager, and the caller then leaves the grid empty. A value outside
// the two tabs throws instead.
SkinCollection* CollectionFor(TabType type) {
  const Game::DataManager* data = Game::DataManager::Instance();
  switch (type) {
    case TabType::Skins:
      return data ? data->PopItSkinData() : nullptr;
    case TabType::Backs:
      return data ? data->TableSkinData() : nullptr;
  }
  throw std::out_of_range("tabType");
}

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
}

}  // namespace

const engine::FieldTable<CustomizePanel>& CustomizePanel::Fields() {
  using T = CustomizePanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("tabManager", &T::tabManager)
                                .Add("content", &T::content)
                                .Add("shopItemTemplate", &T::shopItemTemplate)
                                .Add("currentLevel", &T::currentLevel)
                                .Add("background", &T::background);
  return table;
}

void CustomizePanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void CustomizePanel::OnEnable() {
  if (TabManager* tabs = tabManager.Get())
    m_tabChanged = engine::Subscription<TabType>(tabs->OnTabChanged, [this](TabType type) { OnTabChanged(type); });
}

void CustomizePanel::Init() {
  OverlayPanel::Init();
  if (engine::ui::Text* level = currentLevel.Get()) level->SetText("Level " + std::to_string(PlayerData::StoredLevel()));
  m_rewardButtonController = std::make_shared<RewardButtonController>();
  if (TabManager* tabs = tabManager.Get()) tabs->ChooseTab(TabType::Skins);
  if (engine::ui::Image* touches = background.Get()) {
    touches->SetRaycastTarget(false);
    TakeTouchesLater(m_cancel.Token()).Forget();
  }
}

engine::Task<> CustomizePanel::TakeTouchesLater(engine::CancellationToken token) {
  co_await engine::Delay(kTouchGuardMs, token);
  // The image is fetched again after the wait, because it may have gone in the meantime.
  if (engine::ui::Image* touches = background.Get()) touches->SetRaycastTarget(true);
}

// Rebuilds the whole grid. The three loops add cells in the order open, tried, closed, and that is
// also the order of shopItems and of Cells().
void CustomizePanel::OnTabChanged(TabType tabType) {
  SkinCollection* collection = CollectionFor(tabType);
  if (engine::GameObject* grid = content.Get())
    while (grid->GetTransform().ChildCount() > 0)
      engine::GameObject::DestroyImmediate(&grid->GetTransform().GetChild(0)->GetGameObject());
  // These references point at the cells just destroyed, so they go before new ones are added. The
  // loop above ends only because DestroyImmediate lowers the child count at once; a deferred
  // destroy would keep it running forever.
  shopItems.clear();
  if (!collection) return;
  for (BaseSkinItem* skin : collection->OpenItems())
    if (ShopItem* cell = InstantiateShopItem()) {
      cell->Init(skin, m_rewardButtonController);
      if (skin->IsSelect())
        cell->SetSelectedGraphic();
      else
        cell->SetNonActiveGraphic();
    }
  // Decides for the whole tab how tried skins are offered: for crystals with the hall of fame on,
  // for an advertisement without it.
  const bool buyable = GameSettings::Current().IsEnableHallFame();
  for (BaseSkinItem* skin : collection->TryItems())
    if (ShopItem* cell = InstantiateShopItem()) {
      cell->Init(skin, m_rewardButtonController);
      if (buyable)
        cell->SetCoinsGraphic();
      else
        cell->SetAdsGraphic();
    }
  for (BaseSkinItem* skin : collection->CloseItems())
    if (ShopItem* cell = InstantiateShopItem()) {
      cell->Init(skin, m_rewardButtonController);
      cell->SetLockGraphic();
    }
}

// Makes an empty cell in the grid, listens to its taps and remembers it. Returns null when the
// template, the grid or the new cell is missing, so callers must test the result before giving the
// cell a skin.
ShopItem* CustomizePanel::InstantiateShopItem() {
  engine::GameObject* grid = content.Get();
  auto* source = engine::Resources::Load<engine::ObjectTemplate>(shopItemTemplate);
  if (!grid || !source) {
    engine::Log::Error("Customize panel: no cell template at '" + shopItemTemplate + "' or no grid to put cells in");
    return nullptr;
  }
  ShopItem* cell = engine::Instantiate<ShopItem>(*source, &grid->GetTransform());
  if (!cell) return nullptr;
  // The handler holds a reference that it tests, not a bare pointer, so a tap arriving after the
  // panel has gone does nothing.
  engine::Ref<CustomizePanel> self(this);
  cell->OnClickEvent.Subscribe([self](ShopItem& clicked) {
    if (self) self->OnShopItemClick(clicked);
  });
  shopItems.emplace_back(cell);
  return cell;
}

std::vector<ShopItem*> CustomizePanel::Cells() const {
  std::vector<ShopItem*> cells;
  for (const engine::Ref<ShopItem>& cell : shopItems)
    if (ShopItem* c = cell.Get()) cells.push_back(c);
  return cells;
}

void CustomizePanel::OnShopItemClick(ShopItem& cell) {
  BaseSkinItem* skin = cell.GetBaseSkinItem();
  switch (cell.GetShopItemType()) {
    case ShopItemType::Active:
    case ShopItemType::Locked:
      return;
    case ShopItemType::NonActive:
      // The old ring goes first: DeSelectActiveItemGraphic stops at the first active cell it
      // meets, which could be the tapped one if that were ringed already.
      DeSelectActiveItemGraphic();
      cell.SetSelectedGraphic();
      if (skin) skin->Select();
      return;
    case ShopItemType::Ads:
      DeSelectActiveItemGraphic();
      cell.SetSelectedGraphic();
      if (skin) skin->Open();
      return;
    case ShopItemType::Coin: {
      PlayerData* player = Game::DataManager::CurrentPlayerData();
      // The balance may equal the price: at a price of 100, 99 crystals are refused and 100 are
      // accepted, leaving 0. A refusal returns before any graphic or skin has changed.
      if (!player || player->Crystals() < cell.Price()) {
        engine::Log::Warning("Not enough money");
        return;
      }
      DeSelectActiveItemGraphic();
      cell.SetSelectedGraphic();
      if (skin) skin->Open();
      player->SubtractCrystals(cell.Price());
      // Raised after the subtraction, so a listener that reads the balance sees the new one.
      OnMoneyUpdate.Raise();
      return;
    }
  }
  throw std::out_of_range("shopItemType");
}

void CustomizePanel::DeSelectActiveItemGraphic() {
  for (ShopItem* cell : Cells())
    if (cell->GetShopItemType() == ShopItemType::Active) return cell->SetNonActiveGraphic();
  engine::Log::Warning("No exists active items");
}

void CustomizePanel::Close() {
  // A second tap while the sheet is already closing would otherwise ask for another advertisement
  // and another hide.
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  PlayClick();
  if (engine::ui::Image* touches = background.Get()) touches->SetRaycastTarget(false);
  CloseWithHide(nullptr);
}

void CustomizePanel::RegisterOperations() {
  engine::Operations::Register<CustomizePanel>("Close", [](CustomizePanel& p) { p.Close(); });
}
