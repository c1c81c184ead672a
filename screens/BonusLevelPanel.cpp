/*
 * Offers a bonus level and sends the player on to it or to the next ordinary level. Init chooses
 * the reward and shows one of two start buttons, free or ad, and both end in AdReward. Skip is the
 * other way out. AdReward and Skip each go on only if Answer() returns true, and each prepares its
 * level before showing the game panel.
 */
#include "screens/BonusLevelPanel.h"

#include <string>

#include "content/GameSettings.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "content/TesseraGameConfig.h"
#include "core/SaveService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelManager.h"
#include "publisher/GameAnalytics.h"
#include "publisher/TesseraAdsType.h"
#include "screens/BonusPanelData.h"
#include "screens/RewardButtonController.h"
#include "ui_framework/GameUiManager.h"

const engine::FieldTable<BonusLevelPanel>& BonusLevelPanel::Fields() {
  using T = BonusLevelPanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("adItemImage", &T::adItemImage)
                                .Add("buttonController", &T::buttonController)
                                .Add("skipButton", &T::skipButton)
                                .Add("firstButtonController", &T::firstButtonController)
                                .Add("title", &T::title);
  return table;
}

void BonusLevelPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// The saved number is the reverse of the answer: a missing key or 0 means the first bonus is still
// unused, 1 means it has been taken. SetIsFirstBonus(false) therefore stores 1.
bool BonusLevelPanel::IsFirstBonus() {
  int stored = 0;
  return !SaveService::TryGetSavedIntValue(kFirstBonusKey, stored) || stored == 0;
}

void BonusLevelPanel::SetIsFirstBonus(bool value) { SaveService::SaveIntValue(kFirstBonusKey, value ? 0 : 1); }

// A Bonus reward holds its level directly, while any other type is looked up through its hall of
// fame step. The result is null when there is no reward or no step, so callers have to test it.
LevelBonusItemInfo* BonusLevelPanel::BonusLevel() const {
  if (!rewardItem) return nullptr;
  if (rewardItem->m_typeReward == TypeReward::Bonus) return rewardItem->BonusReward();
  LevelHallFameItem* step = rewardItem->m_hallFameReward;
  return step ? step->m_levelBonusItem : nullptr;
}

void BonusLevelPanel::Init() {
  RewardPanelBase::Init();
  if (engine::ui::Text* skip = skipButton.Get()) {
    // Skip() tests this same raycast flag, so "no thanks" does nothing while the text is still
    // transparent.
    skip->SetRaycastTarget(false);
    skip->SetColor(engine::Color(1, 1, 1, 0));
  }
  LevelRewardData* schedule = Schedule();
  rewardItem = schedule ? schedule->GetLevelRewardItem() : nullptr;
  if (schedule && (!rewardItem || (rewardItem->m_typeReward != TypeReward::Bonus &&
                                   rewardItem->m_typeReward != TypeReward::HallFame))) {
    // The offer still has to be a bonus level: the schedule's plain one stands in.
    engine::Log::Error(std::string("BonusLevelPanel: the schedule's current reward is ") +
                       (rewardItem ? TypeRewardName(rewardItem->m_typeReward) : "missing") +
                       ", not a bonus level; its default bonus level is offered");
    rewardItem = schedule->m_defaultBonus;
    if (rewardItem && rewardItem->m_typeReward != TypeReward::Bonus) rewardItem = nullptr;
  }
  // Wired before the early return below, because skipping is the only way out of a panel without a
  // reward.
  if (engine::ui::Text* skip = skipButton.Get()) {
    if (auto* button = skip->GetGameObject().GetComponent<Vantorel::Core::Ui::ButtonControllerBase>())
      button->Init([this] { Skip(); });
  }
  if (!rewardItem) {  // nothing to start: the player can only go on
    if (auto* free = firstButtonController.Get()) free->SetVisible(false, false);
    if (AdsButton* ad = buttonController.Get()) ad->SetVisible(false, false);
    StartNoThanksReveal(skipButton.Get(), true);
    return;
  }
  if (LevelBonusItemInfo* bonus = BonusLevel()) {
    SetIcon(adItemImage.Get(), bonus->m_iconBonus);
    if (engine::ui::Text* text = title.Get()) text->SetText(bonus->titlePanelName);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundShowSimpleDimple();
  // The ad is asked for only when the first bonus is used up and bonus levels are not set to be
  // free. The free branch does not start the "no thanks" reveal.
  if (!IsFirstBonus() && !GameSettings::Current().IsFreeBonusLevel()) {
    if (auto* free = firstButtonController.Get()) free->SetVisible(false, false);
    InitAdButton();
    StartNoThanksReveal(skipButton.Get(), true);
  } else {
    if (auto* free = firstButtonController.Get()) free->SetVisible(true, false);
    if (AdsButton* ad = buttonController.Get()) ad->SetVisible(false, false);
    InitFirstTimeAButton();
  }
}

void BonusLevelPanel::OnShown() {
  PlayPictureClip(adItemImage.Get(), 0);
}

void BonusLevelPanel::OnDestroy() { StopNoThanksReveal(); }

void BonusLevelPanel::InitAdButton() {
  AdsButton* ad = buttonController.Get();
  if (!ad) return;
  m_rewardButtonController = std::make_shared<RewardButtonController>();
  // The reward callback starts the level; the click subscription below only plays a sound.
  ad->Init([this] { AdReward(); }, m_rewardButtonController, TesseraAdsType::RewardSimpleDimpleLevel,
           m_rewardButtonController);
  ad->OnClick().Subscribe([this] { OnClickAd(); });
}

void BonusLevelPanel::InitFirstTimeAButton() {
  if (auto* free = firstButtonController.Get()) free->Init([this] { AdReward(); });
}

void BonusLevelPanel::OnClickAd() {
  // Only looks at whether the panel is answered; giving the answer is left to AdReward, so a click
  // alone does not close off the choice.
  if (IsAnswered()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundBuySkin();
}

void BonusLevelPanel::AdReward() {
  // The reward is tested before Answer(), so a call without one does not use up the answer and
  // Skip can still work.
  if (!rewardItem || !Answer()) return;
  if (AdsButton* ad = buttonController.Get()) ad->SetInteractable(false);
  if (auto* free = firstButtonController.Get()) free->SetInteractable(false);
  GameAnalytics::AnalyticsSelectSimpleDimpleLevel(true);
  // The first bonus is spent on acceptance, even when the level was free because of the setting.
  if (IsFirstBonus()) SetIsFirstBonus(false);
  // The level is generated and the data handed to the manager before the game panel is shown, so
  // the panel can find both. Only a HallFame reward fills in the step, and isRank is set only if
  // that step also has a rank reward.
  PlayThen(kStartClip, [this] {
    LevelBonusItemInfo* bonus = BonusLevel();
    BonusPanelData data;
    data.isOpened = true;
    data.levelBonusItemInfo = bonus;
    if (rewardItem->m_typeReward == TypeReward::HallFame) {
      data.levelHallFameItem = rewardItem->m_hallFameReward;
      data.isRank = data.levelHallFameItem && data.levelHallFameItem->RankReward() != nullptr;
    }
    if (LevelManager* levels = m_levelManager.Get(); levels && bonus) levels->GenerateNextBonusLevel(*bonus, true, true);
    if (uiManager) uiManager->SetData(data);
    ShowGamePanel();
  });
}

void BonusLevelPanel::Skip() {
  engine::ui::Text* skip = skipButton.Get();
  // The raycast flag is tested before Answer(), so a tap that comes too early does not use up the
  // player's one choice.
  if (!skip || !skip->RaycastTarget() || !Answer()) return;
  GameAnalytics::AnalyticsSelectSimpleDimpleLevel(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  PlayHideThen([this] {
    if (LevelManager* levels = m_levelManager.Get()) levels->GenerateNextLevel();
    ShowGamePanel();
  });
}
