#pragma once
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "screens/RewardPanelBase.h"
#include "ui_framework/AdsButton.h"

class LevelRewardItem;
class RewardButtonController;

// The skin the schedule offers between two levels, already tried on the toy behind the card: kept
// for crystals or for a rewarded ad, or declined with "no thanks" once that has faded in.
class SingleRewardPanel : public RewardPanelBase {
 public:
  engine::Ref<engine::ui::Image> moneyImage;
  engine::Ref<engine::ui::Text> money;
  engine::Ref<engine::ui::Image> adItemImage;
  engine::Ref<AdsButton> buttonController;
  engine::Ref<AdsButton> coinButtonController;
  engine::Ref<engine::ui::Text> coinPriceText;
  engine::Ref<Vantorel::Core::Ui::ButtonControllerBase> noThanksButton;
  float popItRotation = -28;
  float backRotation = 0;
  float popItScale = 1;
  float backScale = 1.2f;
  engine::Ref<engine::ui::Image> moneyBack;
  std::shared_ptr<engine::Sprite> activeBackButton;
  std::shared_ptr<engine::Sprite> nonActiveBackButton;
  engine::Ref<engine::GameObject> saleImage;
  LevelRewardItem* rewardItem = nullptr;

  int Price() const;
  void Init() override;
  void Skip();
  void OnClickAd();
  void OnClickCoin();
  void InitCoinButton();
  void InitCoinAdsReward();
  void InitAdButton();
  void CoinReward();
  void AdReward();

  static const engine::FieldTable<SingleRewardPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnShown() override;

 private:
  std::shared_ptr<RewardButtonController> m_rewardButtonController;
  int m_pictureClip = 0;  // the picture's clip: 0 for a pop-it skin, 1 for a table skin
};
