/*
 * Runs one visit to the mini shop, from choosing the offer to starting the next level. Init takes
 * the skins from the reward schedule, binds them to cells and lists the cells in use in
 * pickUpItems, which the later steps work on. OnItemClick then claims a cell for crystals or as an
 * ad cell, and opens its skin. Skip ends the visit: it passes the unclaimed skins to the schedule,
 * hides the panel and only then builds the level. Once m_leaving is set, further clicks and skips
 * are ignored.
 */
#include "screens/ShopPanel.h"

#include "content/BaseSkinItem.h"
#include "content/GameSettings.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"
#include "content/TesseraGameConfig.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelManager.h"
#include "publisher/GameAnalytics.h"
#include "screens/RewardButtonController.h"

namespace {

AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

const engine::FieldTable<ShopPanel>& ShopPanel::Fields() {
  using T = ShopPanel;
  // Built on the first call and reused afterwards. It lists this class's own fields only, which is
  // why ReadFields calls the base class as well.
  static const auto table = engine::FieldTable<T>()
                                .Add("coinPanel", &T::coinPanel)
                                .Add("moneyImage", &T::moneyImage)
                                .Add("money", &T::money)
                                .Add("cells", &T::cells)
                                .Add("nextButton", &T::nextButton)
                                .Add("noThanksButton", &T::noThanksButton);
  return table;
}

void ShopPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ShopPanel::Init() {
  RewardPanelBase::Init();
  LevelRewardData* schedule = Schedule();
  const int version = GameSettings::Current().levelRewardVersion;
  // An odd version is only logged, and setup goes on. Version 7, for example, is reported and then
  // treated like 1, 2 or 4, since only 3 and 5 hide the counter.
  if (schedule && (version < 1 || version > 5))
    engine::Log::Error("ShopPanel: levelRewardVersion " + std::to_string(version) +
                       " is outside 1..5; the crystal counter is shown");
  if (engine::GameObject* group = coinPanel.Get()) group->SetActive(version != 3 && version != 5);
  pickUpItems.clear();
  rewardButtonController = std::make_shared<RewardButtonController>();
  StartMoneyRefresh(money);

  // Without a schedule the item is null and the list stays empty. The fallback below needs a
  // schedule too, so in that case every cell is switched off.
  LevelRewardItem* item = schedule ? schedule->GetLevelRewardItem() : nullptr;
  std::vector<BaseSkinItem*> skins = item ? item->ShopRewards() : std::vector<BaseSkinItem*>{};
  if (skins.empty() && schedule) {
    // The game opens the shop only with skins to offer; the schedule's plain shop stands in.
    engine::Log::Error(std::string("ShopPanel: the schedule's current reward ") +
                       (item ? TypeRewardName(item->m_typeReward) : "(none)") +
                       " offers no skins; its default mini shop is offered");
    if (schedule->m_defaultShop) skins = schedule->m_defaultShop->ShopRewards();
  }
  // Skins and cells are paired by index. With three cells and two skins, the cell at index 2 is
  // switched off and stays out of pickUpItems; skins beyond the last cell are not offered.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    PickUpItem* cell = cells[i].Get();
    if (!cell) continue;
    const bool offered = i < skins.size();
    cell->GetGameObject().SetActive(offered);
    if (!offered) continue;
    // Cleared first so that a cell set up more than once still has a single handler; with two, one
    // tap would run the purchase logic twice.
    cell->OnClickEvent.Clear();
    cell->OnClickEvent.Subscribe([this](PickUpItem* chosen) { OnItemClick(chosen); });
    cell->Init(skins[i], rewardButtonController);
    pickUpItems.push_back(cell);
  }
  const int prices[] = {schedule ? schedule->FirstItemPrice() : 0, schedule ? schedule->SecondItemPrice() : 0,
                        schedule ? schedule->ThirdItemPrice() : 0};
  // Prices follow the position in pickUpItems, and the limit of 3 keeps the index inside the array
  // when there are more cells.
  for (std::size_t i = 0; i < pickUpItems.size() && i < 3; ++i) pickUpItems[i]->SetPrice(prices[i]);

  AdvanceProgress();
  PointCrystalsAt(moneyImage.Get());
  if (AudioManager* audio = Audio()) audio->PlaySoundMiniShop();
  if (auto* next = nextButton.Get()) {
    next->Init([this] { Skip(); });
    // Next stays hidden until the first click on a cell, when OnItemClick shows it in place of the
    // no-thanks button.
    next->SetVisible(false, false);
  }
  if (auto* noThanks = noThanksButton.Get()) {
    noThanks->Init([this] { Skip(); });
    StartNoThanksReveal(noThanks->GetGameObject().GetComponentInChildren<engine::ui::Text>(true), false);
  }
}

// Asks for three cells whatever the size of the offer. With two skins the third call finds no
// entry at index 2 and does nothing.
void ShopPanel::OnShown() {
  ShowFirstItem();
  ShowSecondItem();
  ShowLastItem();
}

void ShopPanel::ShowItem(std::size_t index) {
  if (index < pickUpItems.size()) pickUpItems[index]->Show();
}

// The buttons are swapped before the cell's type is looked at, so even a refused click brings up
// the next button. Each branch picks its own sound, and the claim turns the cell's type to
// Claimed, so a second tap on it ends in the error sound.
void ShopPanel::OnItemClick(PickUpItem* cell) {
  if (m_leaving || !cell) return;
  if (auto* noThanks = noThanksButton.Get()) noThanks->SetVisible(false, false);
  if (auto* next = nextButton.Get()) next->SetVisible(true, false);
  PlayerData* player = Player();
  const LevelRewardData* schedule = Schedule();
  switch (cell->pickUpItemType) {
    case PickUpItemType::Claimed:
      if (AudioManager* audio = Audio()) audio->PlaySoundErrorBuySkin();
      break;
    // No balance is checked or charged on this path. The reported slot is always 3, wherever the
    // cell stands in the row.
    case PickUpItemType::Ads:
      if (AudioManager* audio = Audio()) audio->PlaySoundBuySkin();
      CreateClaimedItem(cell, true);
      if (BaseSkinItem* skin = cell->GetBaseSkinItem()) skin->Open();
      GameAnalytics::AnalyticsMiniShopSelectCell(3, cell->GetBaseSkinItem());
      break;
    case PickUpItemType::Coin:
      // A balance equal to the price is enough: 500 crystals buy a skin at 500, 499 do not. A
      // missing player is refused here as well, which is what allows the code below to use the
      // pointer unchecked.
      if (!player || player->Crystals() < cell->Price()) {
        engine::Log::Warning("SHOW ADS POPUP");
        if (AudioManager* audio = Audio()) audio->PlaySoundErrorBuySkin();
        break;
      }
      if (AudioManager* audio = Audio()) audio->PlaySoundBuySkin();
      // Charged before the refresh, so that the counter reads the reduced balance.
      player->SubtractCrystals(cell->Price());
      RefreshMoney(money.Get());
      CreateClaimedItem(cell, false);
      if (BaseSkinItem* skin = cell->GetBaseSkinItem()) skin->Open();
      RefreshMoney(money.Get());
      // The slot is worked out from the price: a match with the schedule's first price reports 1,
      // anything else 2, also when there is no schedule.
      GameAnalytics::AnalyticsMiniShopSelectCell(schedule && cell->Price() == schedule->FirstItemPrice() ? 1 : 2,
                                                 cell->GetBaseSkinItem());
      break;
  }
  // All cells are checked again, not just the tapped one, because a purchase lowers the balance
  // the others would be paid from.
  for (PickUpItem* item : pickUpItems) item->CheckForegroundImage();
}

void ShopPanel::CreateClaimedItem(PickUpItem* cell, bool green) {
  // The cell stays where it stood on screen and in the list; only its look and type change.
  cell->Claim(green);
}

// Shared by both buttons. It goes on only if the next button is active in the hierarchy or the
// no-thanks button has been revealed, so a call before either is on screen has no effect.
void ShopPanel::Skip() {
  if (m_leaving) return;
  const bool viaNext = nextButton && nextButton->GetGameObject().ActiveInHierarchy();
  if (!viaNext && !IsNoThanksShown()) return;
  // Set before anything else happens, so a second tap during the hide cannot hand over the skins
  // or build the level again.
  m_leaving = true;
  Answer();
  if (AudioManager* audio = Audio()) audio->PlaySoundClickedButton();
  if (auto* next = nextButton.Get()) next->SetInteractable(false);
  if (auto* noThanks = noThanksButton.Get()) noThanks->SetInteractable(false);
  std::vector<BaseSkinItem*> untaken;
  for (PickUpItem* item : pickUpItems)
    if (item->pickUpItemType != PickUpItemType::Claimed && item->GetBaseSkinItem())
      untaken.push_back(item->GetBaseSkinItem());
  // Called even when the list is empty. With three skins offered and one claimed, two are passed
  // on.
  if (LevelRewardData* schedule = Schedule()) schedule->SetTryBaseSkinItems(untaken);
  // The callback uses the panel through a plain this, so the panel has to exist until the hide has
  // finished. The level is generated before the game panel is shown.
  PlayHideThen([this] {
    if (LevelManager* levels = m_levelManager.Get()) levels->GenerateCurrentLevel();
    ShowGamePanel();
  });
}
