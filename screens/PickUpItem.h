#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui_framework/AdsButton.h"

class BaseSkinItem;
class RewardButtonController;

enum class PickUpItemType { Coin = 0, Ads = 1, Claimed = 2 };

template <>
struct engine::EnumNames<PickUpItemType> {
  static constexpr const char* kNames[] = {"Coin", "Ads", "Claimed"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};

// One cell of the mini shop: a skin for crystals, a skin for a rewarded ad when the player cannot
// pay, or a skin already taken. A cell keeps its place on screen; taking it turns it into a claimed
// cell there (its claimed look, plain for crystals, green for an ad).
class PickUpItem : public engine::Component {
 public:
  engine::Ref<AdsButton> buttonController;
  PickUpItemType pickUpItemType = PickUpItemType::Coin;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Image> priceBack;
  engine::Ref<engine::ui::Image> coinImage;
  std::shared_ptr<engine::Sprite> activePrice;
  std::shared_ptr<engine::Sprite> nonActivePrice;
  engine::Ref<engine::GameObject> adsButton;
  float popItRotation = -28;
  glm::vec3 popItSize{90, 204, 244};
  glm::vec3 backSize{61, 187, 309};
  float backRotation = 0;
  // The looks of the cell while it is on offer and once taken for crystals or for an ad.
  engine::Ref<engine::GameObject> offerLook;
  engine::Ref<engine::GameObject> claimedLook;
  engine::Ref<engine::GameObject> claimedGreenLook;
  engine::Event<PickUpItem*> OnClickEvent;

  BaseSkinItem* GetBaseSkinItem() const { return m_baseSkinItem; }
  int Price() const { return m_price; }

  virtual void Init(BaseSkinItem* baseSkinItem, std::shared_ptr<RewardButtonController> rewardButtonController);
  void InitAdButton();
  void OnClick();
  void SetPrice(int val);
  void CheckForegroundImage();
  void Show();
  void AdReward();
  // Turns the cell into a claimed cell in its place; `green` for a skin got through an ad.
  void Claim(bool green);

  static const engine::FieldTable<PickUpItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  void PlaceIcon(engine::ui::Image& icon, bool popIt) const;

  BaseSkinItem* m_baseSkinItem = nullptr;
  int m_price = 0;
  std::shared_ptr<RewardButtonController> rewardButtonController;
};
