/*
 * Draws one skin cell of the shop and turns its taps into OnClickEvent. Init binds the skin and
 * clears the overlays, then one of the graphic setters gives the cell its look and its m_type,
 * which OnClick reads to decide what a tap does. Every type but Ads raises the event from the tap
 * itself; an Ads cell raises it from AdReward, the callback handed to the advertisement button.
 * Too few crystals turn a Coin cell into an Ads cell.
 */
#include "screens/ShopItem.h"

#include <stdexcept>
#include <string>

#include "content/DataManager.h"
#include "content/PlayerData.h"
#include "content/PopItSkinItem.h"
#include "content/UiDataConfig.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "feedback/AudioManager.h"
#include "screens/RewardButtonController.h"

namespace {

const engine::Color kClear{1, 1, 1, 0};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Without a player the balance counts as 0, so any price above 0 is out of reach.
int Crystals() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  return player ? player->Crystals() : 0;
}

}  // namespace

const engine::FieldTable<ShopItem>& ShopItem::Fields() {
  using T = ShopItem;
  static const auto table = engine::FieldTable<T>()
                                .Add("buttonController", &T::buttonController)
                                .Add("backgroundImage", &T::backgroundImage)
                                .Add("itemImage", &T::itemImage)
                                .Add("coinOverlay", &T::coinOverlay)
                                .Add("adsOverlay", &T::adsOverlay)
                                .Add("blockOverlay", &T::blockOverlay)
                                .Add("coinPrice", &T::coinPrice)
                                .Add("adsImage", &T::adsImage)
                                .Add("moneyBack", &T::moneyBack)
                                .Add("adsSprite", &T::adsSprite)
                                .Add("lockedSprite", &T::lockedSprite)
                                .Add("popItActiveSprite", &T::popItActiveSprite)
                                .Add("backActiveSprite", &T::backActiveSprite)
                                .Add("popItNonActiveSprite", &T::popItNonActiveSprite)
                                .Add("backNonActiveSprite", &T::backNonActiveSprite)
                                .Add("moneyBackAvailable", &T::moneyBackAvailable)
                                .Add("moneyBackNotAvailable", &T::moneyBackNotAvailable)
                                .Add("popItAngle", &T::popItAngle)
                                .Add("backAngle", &T::backAngle)
                                .Add("activeBackgroundOffset", &T::activeBackgroundOffset)
                                .Add("nonActiveBackgroundOffset", &T::nonActiveBackgroundOffset)
                                .Add("popItActiveBorderOffset", &T::popItActiveBorderOffset)
                                .Add("backActiveBorderOffset", &T::backActiveBorderOffset)
                                .Add("popItNonActiveBorderOffset", &T::popItNonActiveBorderOffset)
                                .Add("backNonActiveBorderOffset", &T::backNonActiveBorderOffset);
  return table;
}

void ShopItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// A null skin gives false, so an empty cell takes the back sprites, angle and offsets.
bool ShopItem::IsPopIt() const { return dynamic_cast<PopItSkinItem*>(m_skin) != nullptr; }

void ShopItem::SetBorders(engine::ui::RectTransform& rect, float left, float top, float right, float bottom) {
  rect.SetAnchors({0, 0}, {1, 1});
  // A border of 12 on each side gives the offsets (12, 12) and (-12, -12): the upper corner is
  // measured from the parent's top right, so going inward needs the minus signs.
  rect.SetOffsetMin({left, bottom});
  rect.SetOffsetMax({-right, -top});
}

void ShopItem::SetAllBordersOffset(engine::ui::RectTransform& rect, float value) {
  SetBorders(rect, value, value, value, value);
}

// The cell keeps a plain pointer to the skin and reads it again in the later graphic calls, so the
// skin has to stay alive while the cell is in use. It is stored first because IsPopIt depends on
// it.
void ShopItem::Init(BaseSkinItem* skinItem, std::shared_ptr<RewardButtonController> rewardButtonController) {
  m_skin = skinItem;
  m_rewardButtonController = std::move(rewardButtonController);
  if (engine::ui::Image* icon = itemImage.Get()) {
    if (m_skin) icon->SetSprite(engine::Sprite::Create(m_skin->Icon()));
    icon->GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, IsPopIt() ? popItAngle : backAngle});
  }
  if (engine::ui::Image* background = backgroundImage.Get()) background->SetColor(engine::Color::White());
  HideOverlays();
  InitPlainButton();
}

void ShopItem::HideOverlays() {
  SetShown(coinOverlay, false);
  SetShown(adsOverlay, false);
  SetShown(blockOverlay, false);
  SetShown(adsImage, false);
}

void ShopItem::InitPlainButton() {
  if (AdsButton* button = buttonController.Get()) {
    engine::Ref<ShopItem> self(this);
    // The button may call back after the cell is gone; testing the Ref turns that call into
    // nothing.
    button->Init([self] { if (self) self->OnClick(); }, nullptr, "", nullptr);
    button->DisableAdsGraphic();
  }
}

void ShopItem::SetBackground(const std::shared_ptr<engine::Sprite>& sprite, float inset) {
  if (engine::ui::Image* background = backgroundImage.Get()) {
    background->SetSprite(sprite);
    SetAllBordersOffset(engine::ui::RectTransform::Of(background->GetGameObject()), inset);
  }
}

void ShopItem::SetIconInset(float inset) {
  if (engine::ui::Image* icon = itemImage.Get()) {
    // Brings the icon back after SetLockGraphic, which hides it.
    icon->GetGameObject().SetActive(true);
    SetAllBordersOffset(engine::ui::RectTransform::Of(icon->GetGameObject()), inset);
  }
}

void ShopItem::SetSelectedGraphic() {
  // Tests the old type, so it has to run before m_type is overwritten below. It clears the price
  // or ad overlays when such a cell becomes the selected one.
  if (m_type == ShopItemType::Coin || m_type == ShopItemType::Ads) HideOverlays();
  SetBackground(IsPopIt() ? popItActiveSprite : backActiveSprite, activeBackgroundOffset);
  SetIconInset(IsPopIt() ? popItActiveBorderOffset : backActiveBorderOffset);
  m_type = ShopItemType::Active;
}

void ShopItem::SetNonActiveGraphic() {
  SetBackground(IsPopIt() ? popItNonActiveSprite : backNonActiveSprite, nonActiveBackgroundOffset);
  SetIconInset(IsPopIt() ? popItNonActiveBorderOffset : backNonActiveBorderOffset);
  m_type = ShopItemType::NonActive;
}

void ShopItem::SetAdsGraphic() {
  SetBackground(adsSprite, nonActiveBackgroundOffset);
  SetIconInset(IsPopIt() ? popItNonActiveBorderOffset : backNonActiveBorderOffset);
  SetShown(adsOverlay, true);
  m_type = ShopItemType::Ads;
  InitAdButton();
}

void ShopItem::SetCoinsGraphic() {
  SetBackground(adsSprite, nonActiveBackgroundOffset);
  SetIconInset(IsPopIt() ? popItNonActiveBorderOffset : backNonActiveBorderOffset);
  SetShown(coinOverlay, true);
  m_type = ShopItemType::Coin;
  static const UiDataConfig defaults;
  const Game::DataManager* data = Game::DataManager::Instance();
  // The default-built config supplies the prices when the manager or its config is missing, so
  // m_price is set either way.
  const UiDataConfig& config = data && data->UiDataConfig() ? *data->UiDataConfig() : defaults;
  m_price = IsPopIt() ? config.PopItSkinPrice() : config.TableSkinPrice();
  if (engine::ui::Text* text = coinPrice.Get()) text->SetText(std::to_string(m_price));
  // Having exactly the price is enough: at a price of 100, 100 crystals leave the cell a Coin and
  // 99 make it an Ads cell.
  if (Crystals() < m_price)
    SetCoinsNotAvailable();
  else
    SetCoinsAvailable();
}

void ShopItem::SetCoinsAvailable() {
  if (engine::ui::Image* back = moneyBack.Get()) back->SetSprite(moneyBackAvailable);
  if (engine::ui::Text* text = coinPrice.Get()) text->SetColor(engine::Color::White());
  if (AdsButton* button = buttonController.Get()) button->DisableAdsGraphic();
  SetShown(adsImage, false);
}

// The coin overlay stays up, so the price can still be read, dimmed to 0.7 alpha, along with the
// ad mark. The type set here replaces the Coin from SetCoinsGraphic, which makes OnClick hold the
// event back until the reward.
void ShopItem::SetCoinsNotAvailable() {
  if (engine::ui::Image* back = moneyBack.Get()) back->SetSprite(moneyBackNotAvailable);
  if (engine::ui::Text* text = coinPrice.Get()) text->SetColor({1, 1, 1, 0.7f});
  SetShown(adsImage, true);
  SetShown(adsOverlay, true);
  InitAdButton();
  m_type = ShopItemType::Ads;
}

void ShopItem::SetLockGraphic() {
  SetBackground(lockedSprite, nonActiveBackgroundOffset);
  if (engine::ui::Image* background = backgroundImage.Get()) background->SetColor(engine::Color::White());
  if (engine::ui::Image* icon = itemImage.Get()) icon->GetGameObject().SetActive(false);
  SetShown(blockOverlay, true);
  m_type = ShopItemType::Locked;
}

void ShopItem::InitAdButton() {
  AdsButton* button = buttonController.Get();
  if (!button) return;
  engine::Ref<ShopItem> self(this);
  button->Init([self] { if (self) self->AdReward(); }, m_rewardButtonController, kPlacement, m_rewardButtonController);
  // the cell's own click (its sound) runs beside the advertisement flow
  button->OnClick().Subscribe([self] { if (self) self->OnClick(); });
}

void ShopItem::OnClick() {
  // A value outside 0 to 4 throws before any sound is played or event raised.
  const int type = static_cast<int>(m_type);
  if (type < 0 || type > 4) throw std::out_of_range("ShopItemType");
  if (AudioManager* audio = AudioManager::Instance()) {
    if (m_type == ShopItemType::Locked)
      audio->PlaySoundErrorBuySkin();
    else
      audio->PlaySoundClickedButton();
  }
  if (m_type == ShopItemType::Locked) WiggleLock();
  // The tap has only made its sound; raising the event here would report it before the
  // advertisement is done. A Locked cell does go on to raise it, so listeners hear taps on locked
  // cells too.
  if (m_type == ShopItemType::Ads) return;
  OnClickEvent.Raise(*this);
}

// The error sound alone goes unheard on a muted phone: the lock shakes its head as well.
void ShopItem::WiggleLock() {
  engine::GameObject* lock = blockOverlay.Get();
  if (!lock) return;
  engine::Transform& transform = lock->GetTransform();
  // A tap during a shake stops it and sets the lock upright, so the new shake starts from 0 and
  // not from a tilt.
  engine::Tweens::Kill(transform);
  transform.SetLocalEulerAngles({0, 0, 0});
  // The middle turn covers twice the angle, from +kWiggleDegrees to -kWiggleDegrees, and gets
  // twice the time, which keeps the average speed even. The whole shake lasts 4 * kWiggleStep.
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::LocalRotate(transform, {0, 0, kWiggleDegrees}, kWiggleStep))
      .Append(engine::Tweens::LocalRotate(transform, {0, 0, -kWiggleDegrees}, 2 * kWiggleStep))
      .Append(engine::Tweens::LocalRotate(transform, {0, 0, 0}, kWiggleStep));
}

void ShopItem::AdReward() {
  // Makes the next tap a plain click. It comes before the event because a listener may redraw the
  // cell and set the button up anew, which this call would then overwrite.
  InitPlainButton();
  OnClickEvent.Raise(*this);
}
