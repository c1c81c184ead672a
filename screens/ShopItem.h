/*
 * Declares a shop cell that keeps its state in one enum value, together with the skin it stands
 * for and its price. Other code can read these three through getters, while changes go through the
 * cell's own methods. The artwork comes in two families, popIt and back, each with an active and a
 * non-active sprite and an inset to match. Clicks leave the cell through OnClickEvent, which hands
 * the cell itself to the listeners.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/Text.h"
#include "ui_framework/AdsButton.h"

// Forward declarations are enough here, because the class holds a plain pointer to one type and a
// shared_ptr to the other. A source file that calls into either needs its full header.
class BaseSkinItem;
class RewardButtonController;

// Active: owned and in use; NonActive: owned; Ads: to be got by an ad; Locked; Coin: to be bought.
enum class ShopItemType { Active = 0, NonActive = 1, Ads = 2, Locked = 3, Coin = 4 };

// One cell of the wardrobe grid: a skin's icon on a background that shows the cell's state.
class ShopItem : public engine::Component {
 public:
  static constexpr const char* kPlacement = "ad_rewarded_customize_single_reward";
  static constexpr float kWiggleDegrees = 14;
  static constexpr float kWiggleStep = 0.06f;

  engine::Ref<AdsButton> buttonController;
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::GameObject> coinOverlay;
  engine::Ref<engine::GameObject> adsOverlay;
  engine::Ref<engine::GameObject> blockOverlay;
  engine::Ref<engine::ui::Text> coinPrice;
  engine::Ref<engine::GameObject> adsImage;
  engine::Ref<engine::ui::Image> moneyBack;
  std::shared_ptr<engine::Sprite> adsSprite;
  std::shared_ptr<engine::Sprite> lockedSprite;
  std::shared_ptr<engine::Sprite> popItActiveSprite;
  std::shared_ptr<engine::Sprite> backActiveSprite;
  std::shared_ptr<engine::Sprite> popItNonActiveSprite;
  std::shared_ptr<engine::Sprite> backNonActiveSprite;
  std::shared_ptr<engine::Sprite> moneyBackAvailable;
  std::shared_ptr<engine::Sprite> moneyBackNotAvailable;
  float popItAngle = -30;
  float backAngle = 0;
  float activeBackgroundOffset = 0;
  float nonActiveBackgroundOffset = 0;
  // Border offsets start at 90 for the active look and 65 for the non-active one, the same in both
  // families. A change to one family alone makes their icons sit differently.
  float popItActiveBorderOffset = 90;
  float backActiveBorderOffset = 90;
  float popItNonActiveBorderOffset = 65;
  float backNonActiveBorderOffset = 65;
  // Listeners receive a reference, so there is no null to test, but they must not keep it beyond
  // the cell's life.
  engine::Event<ShopItem&> OnClickEvent;

  virtual void Init(BaseSkinItem* skinItem, std::shared_ptr<RewardButtonController> rewardButtonController);
  void SetSelectedGraphic();
  void SetNonActiveGraphic();
  void SetAdsGraphic();
  void SetCoinsGraphic();
  void SetCoinsAvailable();
  void SetCoinsNotAvailable();
  void SetLockGraphic();
  void InitAdButton();
  void OnClick();
  void AdReward();
  // Static, so it works on the rectangle passed in and cannot read the cell's own offsets; the
  // caller has to choose the value.
  static void SetBorders(engine::ui::RectTransform& rect, float left, float top, float right, float bottom);
  static void SetAllBordersOffset(engine::ui::RectTransform& rect, float value);

  ShopItemType GetShopItemType() const { return m_type; }
  BaseSkinItem* GetBaseSkinItem() const { return m_skin; }
  int Price() const { return m_price; }

  static const engine::FieldTable<ShopItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  void WiggleLock();
  bool IsPopIt() const;
  void SetBackground(const std::shared_ptr<engine::Sprite>& sprite, float inset);
  void SetIconInset(float inset);
  void HideOverlays();
  void InitPlainButton();

  // NonActive means owned, so a cell that has not been set up already reads as an owned one with
  // price 0. Its null skin is what tells it apart.
  ShopItemType m_type = ShopItemType::NonActive;
  // Borrowed: the cell does not delete the skin, which therefore has to outlive it.
  BaseSkinItem* m_skin = nullptr;
  int m_price = 0;
  std::shared_ptr<RewardButtonController> m_rewardButtonController;
};
