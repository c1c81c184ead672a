/*
 * Runs a shop cell through its states: Init binds the skin and wires the button, SetPrice stores
 * the price and has CheckForegroundImage compare it with the player's crystals, and Claim ends the
 * offer. pickUpItemType is the state they share; it decides how the button is wired and whether a
 * plain press counts. Paid, ad and claimed presses all leave through OnClickEvent with the cell as
 * argument. Init has to come before SetPrice, because a cell that turns to an ad needs the reward
 * controller Init stored.
 */
#include "screens/PickUpItem.h"

#include "content/BaseSkinItem.h"
#include "content/PlayerData.h"
#include "content/PopItSkinItem.h"
#include "content/DataManager.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteField.h"
#include "engine/render/Texture.h"
#include "engine/core/AssetDatabase.h"
#include "publisher/TesseraAdsType.h"
#include "screens/RewardButtonController.h"
#include "ui_framework/AnimType.h"
#include "ui_framework/UiTweenerComponent.h"

const engine::FieldTable<PickUpItem>& PickUpItem::Fields() {
  using T = PickUpItem;
  static const auto table = engine::FieldTable<T>()
                                .Add("buttonController", &T::buttonController)
                                .Add("pickUpItemType", &T::pickUpItemType)
                                .Add("image", &T::image)
                                .Add("price", &T::price)
                                .Add("priceBack", &T::priceBack)
                                .Add("coinImage", &T::coinImage)
                                .Add("activePrice", &T::activePrice)
                                .Add("nonActivePrice", &T::nonActivePrice)
                                .Add("adsButton", &T::adsButton)
                                .Add("popItRotation", &T::popItRotation)
                                .Add("popItSize", &T::popItSize)
                                .Add("backSize", &T::backSize)
                                .Add("backRotation", &T::backRotation)
                                .Add("offerLook", &T::offerLook)
                                .Add("claimedLook", &T::claimedLook)
                                .Add("claimedGreenLook", &T::claimedGreenLook);
  return table;
}

void PickUpItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void PickUpItem::Init(BaseSkinItem* baseSkinItem, std::shared_ptr<RewardButtonController> controller) {
  m_baseSkinItem = baseSkinItem;
  rewardButtonController = std::move(controller);
  // A null item also fails the cast, so it gets the background measures.
  const bool popIt = dynamic_cast<PopItSkinItem*>(baseSkinItem) != nullptr;
  if (engine::ui::Image* icon = image.Get()) {
    // Without an icon path the sprite already on the image stays.
    if (baseSkinItem && !baseSkinItem->m_iconSkin.empty())
      icon->SetSprite(engine::Sprite::Create(
          engine::Texture::Load(engine::Engine::Current().Assets().Root() / baseSkinItem->m_iconSkin)));
    PlaceIcon(*icon, popIt);
  }
  if (AdsButton* button = buttonController.Get()) {
    // A coin cell gets the plain click here; if it later proves too dear, CheckForegroundImage
    // wires it again for the ad.
    if (pickUpItemType == PickUpItemType::Ads) InitAdButton();
    else button->Init([this] { OnClick(); });
  }
}

// Reads the size vector as top inset, bottom inset and width. The anchors stretch the icon over
// the parent's height at its horizontal centre, so x and y are margins and only z is a real size.
// The pop-it default {90, 204, 244} gives offsets (-122, 204) and (122, -90): 244 wide, 204 above
// the bottom and 90 below the top.
void PickUpItem::PlaceIcon(engine::ui::Image& icon, bool popIt) const {
  const glm::vec3& size = popIt ? popItSize : backSize;
  icon.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, popIt ? popItRotation : backRotation});
  engine::ui::RectTransform& rect = icon.GetRectTransform();
  rect.SetAnchors({0.5f, 0}, {0.5f, 1});
  rect.SetOffsetMin({-size.z / 2, size.y});
  rect.SetOffsetMax({size.z / 2, -size.x});
}

void PickUpItem::InitAdButton() {
  AdsButton* button = buttonController.Get();
  // The controller is absent before Init and after Claim, and the button is then left as it was.
  if (!button || !rewardButtonController) return;
  button->Init([this] { AdReward(); }, rewardButtonController, TesseraAdsType::RewardMiniShop, rewardButtonController);
}

void PickUpItem::OnClick() {
  // A plain click on an ad cell must not hand over the skin; such a cell raises the event only
  // through AdReward.
  if (pickUpItemType == PickUpItemType::Ads) return;
  OnClickEvent.Raise(this);
}

void PickUpItem::SetPrice(int val) {
  // Stored before the check below, which compares the crystals with m_price.
  m_price = val;
  if (engine::ui::Text* text = price.Get()) text->SetText(std::to_string(val));
  CheckForegroundImage();
}

void PickUpItem::CheckForegroundImage() {
  engine::ui::Image* back = priceBack.Get();
  // A claimed cell has its own look and must not turn back into an offer.
  if (!back || pickUpItemType == PickUpItemType::Claimed) return;
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  // An exact match is enough: 100 crystals pay a price of 100, while 99 do not. With no player
  // data the cell counts as too dear.
  const bool affordable = player && player->Crystals() >= m_price;
  if (!affordable) {
    back->SetSprite(nonActivePrice);
    if (engine::GameObject* ads = adsButton.Get()) ads->SetActive(true);
    const engine::Color dim(1, 1, 1, 0.7f);
    if (engine::ui::Image* icon = image.Get()) icon->SetColor(dim);
    if (engine::ui::Text* text = price.Get()) text->SetColor(dim);
    if (engine::ui::Image* crystal = coinImage.Get()) crystal->SetColor(dim);
    // The button is wired only on the change to an ad; a cell that began as one was wired by Init,
    // so repeated checks don't wire it again.
    if (pickUpItemType != PickUpItemType::Ads) {
      pickUpItemType = PickUpItemType::Ads;
      InitAdButton();
    }
    return;
  }
  back->SetSprite(activePrice);
  if (engine::GameObject* ads = adsButton.Get()) ads->SetActive(false);
  if (engine::ui::Image* icon = image.Get()) icon->SetColor(engine::Color(1, 1, 1, 1));
  if (AdsButton* button = buttonController.Get()) button->DisableAdsGraphic();
}

void PickUpItem::Show() {
  if (auto* clips = GetGameObject().GetComponent<Vantorel::Core::Ui::UiTweenerComponent>())
    clips->PlayByType(Vantorel::Core::Ui::AnimType::Show);
}

void PickUpItem::AdReward() { OnClickEvent.Raise(this); }

void PickUpItem::Claim(bool green) {
  // Set first, so that from here on price checks leave the cell alone and OnClick lets presses
  // through.
  pickUpItemType = PickUpItemType::Claimed;
  // Drops this cell's share of the controller, which also makes any later InitAdButton return
  // early.
  rewardButtonController.reset();
  if (engine::GameObject* look = offerLook.Get()) look->SetActive(false);
  // Exactly one claimed look is switched on, since the two get opposite values.
  if (engine::GameObject* look = claimedLook.Get()) look->SetActive(!green);
  if (engine::GameObject* look = claimedGreenLook.Get()) look->SetActive(green);
  if (AdsButton* button = buttonController.Get()) {
    // Replaces the ad wiring, so a press on a claimed cell raises the event directly.
    button->Init([this] { OnClick(); });
    button->DisableAdsGraphic();
  }
}
