/*
 * Turns the schedule's current reward into one offer and settles it by crystals, by an ad or by
 * refusal. Init picks the reward, tries its skin on, and sets up either the coin button or the ad
 * button by the hall-of-fame setting. CoinReward, AdReward and Skip share one gate, Answer(),
 * which must return true before they change anything. Each ends with a regenerated level and the
 * game panel, reached through PlayHideThen.
 */
#include "screens/SingleRewardPanel.h"

#include "content/BaseSkinItem.h"
#include "content/GameSettings.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"
#include "content/PopItSkinItem.h"
#include "content/TesseraGameConfig.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteField.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelManager.h"
#include "publisher/GameAnalytics.h"
#include "publisher/TesseraAdsType.h"
#include "screens/RewardButtonController.h"

namespace {

void RegenerateCurrentLevel(LevelManager* levels) {
  if (levels) levels->GenerateCurrentLevel();
}

}  // namespace

const engine::FieldTable<SingleRewardPanel>& SingleRewardPanel::Fields() {
  using T = SingleRewardPanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("moneyImage", &T::moneyImage)
                                .Add("money", &T::money)
                                .Add("adItemImage", &T::adItemImage)
                                .Add("buttonController", &T::buttonController)
                                .Add("coinButtonController", &T::coinButtonController)
                                .Add("coinPriceText", &T::coinPriceText)
                                .Add("noThanksButton", &T::noThanksButton)
                                .Add("popItRotation", &T::popItRotation)
                                .Add("backRotation", &T::backRotation)
                                .Add("popItScale", &T::popItScale)
                                .Add("backScale", &T::backScale)
                                .Add("moneyBack", &T::moneyBack)
                                .Add("activeBackButton", &T::activeBackButton)
                                .Add("nonActiveBackButton", &T::nonActiveBackButton)
                                .Add("saleImage", &T::saleImage);
  return table;
}

void SingleRewardPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Without a schedule the price is 0, which an empty balance covers; CoinReward still refuses then,
// because Init has left rewardItem null.
int SingleRewardPanel::Price() const {
  const LevelRewardData* schedule = Schedule();
  return schedule ? schedule->SingleRewardPrice() : 0;
}

void SingleRewardPanel::Init() {
  RewardPanelBase::Init();
  StartMoneyRefresh(money);
  LevelRewardData* schedule = Schedule();
  rewardItem = schedule ? schedule->GetLevelRewardItem() : nullptr;
  if (schedule && (!rewardItem || rewardItem->m_typeReward != TypeReward::Single)) {
    // The offer still has to be a skin: the schedule's plain single reward stands in.
    engine::Log::Error(std::string("SingleRewardPanel: the schedule's current reward is ") +
                       (rewardItem ? TypeRewardName(rewardItem->m_typeReward) : "missing") +
                       ", not a single skin; its default single reward is offered");
    rewardItem = schedule->m_defaultSingleReward;
  }
  BaseSkinItem* skin = rewardItem ? rewardItem->Reward() : nullptr;
  if (skin) skin->Try();
  // The cast of a null skin is null, so a missing skin is laid out like a table skin. With the
  // default fields a pop-it skin is turned by -28 degrees at scale 1, and the others stay upright
  // at scale 1.2.
  const bool popIt = dynamic_cast<PopItSkinItem*>(skin) != nullptr;
  if (engine::ui::Image* picture = adItemImage.Get()) {
    if (skin) SetIcon(picture, skin->m_iconSkin);
    engine::Transform& transform = picture->GetGameObject().GetTransform();
    transform.SetLocalEulerAngles({0, 0, popIt ? popItRotation : backRotation});
    const float scale = popIt ? popItScale : backScale;
    transform.SetLocalScale({scale, scale, 1});
    // Only the choice of clip is kept here; OnShown plays it later.
    m_pictureClip = popIt ? 0 : 1;
  }
  AdvanceProgress();
  PointCrystalsAt(moneyImage.Get());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundShowSingleReward();
  // One button carries the offer and the other is hidden. The coin button may still end up
  // offering an ad, when the player cannot pay.
  if (GameSettings::Current().IsEnableHallFame()) {
    if (AdsButton* ad = buttonController.Get()) ad->SetVisible(false, false);
    InitCoinButton();
  } else {
    if (AdsButton* coin = coinButtonController.Get()) coin->SetVisible(false, false);
    InitAdButton();
  }
  if (auto* noThanks = noThanksButton.Get()) {
    // The button reacts from now on, before its text has been revealed, so Skip itself checks
    // IsNoThanksShown.
    noThanks->Init([this] { Skip(); });
    StartNoThanksReveal(noThanks->GetGameObject().GetComponentInChildren<engine::ui::Text>(true), false);
  }
}

void SingleRewardPanel::OnShown() { PlayPictureClip(adItemImage.Get(), m_pictureClip); }

void SingleRewardPanel::InitCoinButton() {
  AdsButton* coin = coinButtonController.Get();
  if (!coin) return;
  const int price = Price();
  if (engine::ui::Text* text = coinPriceText.Get()) text->SetText(std::to_string(price));
  PlayerData* player = Player();
  // The exact price is enough: at a price of 300, 300 crystals buy the skin, while 299 make the
  // same button offer an ad. A missing player counts as unable to pay.
  const bool canPay = player && player->Crystals() >= price;
  if (engine::GameObject* sale = saleImage.Get()) sale->SetActive(canPay);
  if (engine::ui::Image* back = moneyBack.Get()) {
    back->SetSprite(canPay ? activeBackButton : nonActiveBackButton);
    // the inactive background also loses most of its colour, so the button reads as out of reach
    if (!canPay) back->SetColor(engine::Color(0.78f, 0.72f, 0.68f, 1));
  }
  if (engine::ui::Text* text = coinPriceText.Get()) text->SetColor(engine::Color(1, 1, 1, canPay ? 1.0f : 0.7f));
  // Leaving here skips DisableAdsGraphic, which belongs to the crystal purchase alone.
  if (!canPay) return InitCoinAdsReward();
  coin->Init([this] { CoinReward(); }, nullptr, "", nullptr);
  coin->OnClick().Subscribe([this] { OnClickCoin(); });
  coin->DisableAdsGraphic();
}

void SingleRewardPanel::InitCoinAdsReward() {
  AdsButton* coin = coinButtonController.Get();
  if (!coin) return;
  m_rewardButtonController = std::make_shared<RewardButtonController>();
  coin->Init([this] { AdReward(); }, m_rewardButtonController, TesseraAdsType::RewardSingleReward,
             m_rewardButtonController);
  coin->OnClick().Subscribe([this] { OnClickAd(); });
}

void SingleRewardPanel::InitAdButton() {
  AdsButton* ad = buttonController.Get();
  if (!ad) return;
  // One controller fills both controller parameters of the button, and the member keeps a shared
  // hold on it.
  m_rewardButtonController = std::make_shared<RewardButtonController>();
  ad->Init([this] { AdReward(); }, m_rewardButtonController, TesseraAdsType::RewardSingleReward,
           m_rewardButtonController);
  ad->OnClick().Subscribe([this] { OnClickAd(); });
}

// Only the sound belongs to the click; the skin is granted in the callback given to the button's
// Init. Once the panel is answered, further clicks are silent.
void SingleRewardPanel::OnClickAd() {
  if (IsAnswered()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundBuySkin();
}

void SingleRewardPanel::OnClickCoin() { OnClickAd(); }

void SingleRewardPanel::CoinReward() {
  BaseSkinItem* skin = rewardItem ? rewardItem->Reward() : nullptr;
  PlayerData* player = Player();
  // The balance is checked again because the button was set up earlier. Answer() stands last, so a
  // purchase that fails a check does not use up the answer and the player can still decline.
  if (!skin || !player || player->Crystals() < Price() || !Answer()) return;
  skin->Open();
  player->SubtractCrystals(Price());
  // The label is refreshed after the subtraction, so that it shows what is left.
  RefreshMoney(money.Get());
  RegenerateCurrentLevel(m_levelManager.Get());
  PlayHideThen([this] { ShowGamePanel(); });
}

void SingleRewardPanel::AdReward() {
  BaseSkinItem* skin = rewardItem ? rewardItem->Reward() : nullptr;
  if (!skin || !Answer()) return;
  GameAnalytics::AnalyticsSelectSingleReward(true, skin);
  skin->Open();
  RegenerateCurrentLevel(m_levelManager.Get());
  PlayHideThen([this] { ShowGamePanel(); });
}

void SingleRewardPanel::Skip() {
  // The reveal is tested before Answer(), so a tap that comes too early does not use up the
  // answer.
  if (!IsNoThanksShown() || !Answer()) return;
  GameAnalytics::AnalyticsSelectSingleReward(false, rewardItem ? rewardItem->Reward() : nullptr);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  // The reward goes back to the schedule before the level is regenerated, so the new level is
  // built after the refusal has taken effect. Both steps wait in the hide callback, whereas the
  // two accepting exits regenerate before the hide starts.
  PlayHideThen([this] {
    if (LevelRewardData* schedule = Schedule()) schedule->ReturnSingleLevelReward();
    RegenerateCurrentLevel(m_levelManager.Get());
    ShowGamePanel();
  });
}
