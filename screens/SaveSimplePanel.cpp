/*
 * Offers the item of a hall-of-fame step for a rewarded ad and ends the bonus level whichever way
 * the player chooses. Init takes the record and sets up the picture and both buttons. AdReward and
 * Skip then compete for the one answer, and each plays its own clip before Finish. A missing step
 * is noted in Init and handled in OnShown. The variant with a rank changes only the extra rank
 * widgets and the event that is raised.
 */
#include "screens/SaveSimplePanel.h"

#include <any>

#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelManager.h"
#include "publisher/TesseraAdsType.h"
#include "screens/BonusPanelData.h"
#include "screens/RewardButtonController.h"
#include "ui_framework/GameUiManager.h"

const engine::FieldTable<SaveSimplePanel>& SaveSimplePanel::Fields() {
  using T = SaveSimplePanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("adItemImage", &T::adItemImage)
                                .Add("buttonController", &T::buttonController)
                                .Add("noThanksButton", &T::noThanksButton);
  return table;
}

void SaveSimplePanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SaveSimplePanel::Init() {
  RewardPanelBase::Init();
  const BonusPanelData data = TakeData<BonusPanelData>();
  rewardItem = data.levelHallFameItem;
  if (!rewardItem) {
    engine::Log::Error(std::string("No exists reward item in ") +
                       (data.levelBonusItemInfo ? data.levelBonusItemInfo->levelName : std::string()));
    // The panel is not shown yet, so leaving is put off until OnShown. Returning here also leaves
    // both buttons without their actions.
    m_skipAtShow = true;
    return;
  }
  rewardItem->Shown();
  if (rewardItem->m_levelBonusItem) SetIcon(adItemImage.Get(), rewardItem->m_levelBonusItem->m_iconBonus);
  // Does nothing in this class; the panel with a rank overrides it to fill its name and icon.
  ShowRank(*rewardItem);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundShowSimpleDimple();
  InitAdButton();
  ShowNoThanksButton();
}

void SaveSimplePanel::OnShown() {
  // A record without a step leaves at once, the way a skip does.
  if (m_skipAtShow) {
    m_skipAtShow = false;
    if (Answer()) PlayHideThen([this] { Finish(); });
    return;
  }
  PlayPictureClip(adItemImage.Get(), 0);
}

void SaveSimplePanel::InitAdButton() {
  AdsButton* ad = buttonController.Get();
  if (!ad) return;
  rewardButtonController = std::make_shared<RewardButtonController>();
  // One shared object serves as both click handler and status source, so the button's state and
  // the ad flow use the same readiness check.
  ad->Init([this] { AdReward(); }, rewardButtonController, TesseraAdsType::RewardSaveSimple, rewardButtonController);
  // This second subscription only plays a sound at the click itself, whereas AdReward has to wait
  // until the ad was watched.
  ad->OnClick().Subscribe([this] { OnRewardButtonClick(); });
}

void SaveSimplePanel::ShowNoThanksButton() {
  if (auto* noThanks = noThanksButton.Get()) {
    noThanks->Init([this] { Skip(); });
    // Passing false keeps the text untouchable until its fade has ended.
    StartNoThanksReveal(noThanks->GetGameObject().GetComponentInChildren<engine::ui::Text>(true), false);
  }
}

void SaveSimplePanel::OnRewardButtonClick() {
  if (IsAnswered() || !rewardButtonController || !rewardButtonController->IsAllow(TesseraAdsType::RewardSaveSimple))
    return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundBuySkin();
}

void SaveSimplePanel::AdReward() {
  // The item is tested first, so a missing one does not use up the answer.
  if (!rewardItem || !Answer()) return;
  // Saved before the clip, because Finish is dropped if the panel goes away while the clip plays.
  rewardItem->Save();
  if (AdsButton* ad = buttonController.Get()) ad->SetInteractable(false);
  PlayThen(kStartClip, [this] { Finish(); });
}

void SaveSimplePanel::Skip() {
  // A tap before the text is ready is refused before Answer is called, so the player can still
  // choose afterwards.
  if (!IsNoThanksShown() || !Answer()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  PlayHideThen([this] { Finish(); });
}

void SaveSimplePanel::Finish() {
  // The rank panel declares a static event of the same name, separate from this class's one. The
  // virtual call raises the event of the actual panel, so listeners of one do not hear the other.
  RaiseEndBonusLevel();
  if (LevelManager* levels = m_levelManager.Get()) levels->GenerateCurrentLevel();
  ShowGamePanel();
}

const engine::FieldTable<SaveSimpleWithRankPanel>& SaveSimpleWithRankPanel::Fields() {
  using T = SaveSimpleWithRankPanel;
  static const auto table = engine::FieldTable<T>().Add("rankText", &T::rankText).Add("rankImage", &T::rankImage);
  return table;
}

void SaveSimpleWithRankPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  // Each level of the class chain reads only its own table, so leaving out this call would lose
  // the picture, the buttons and the animation.
  SaveSimplePanel::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SaveSimpleWithRankPanel::ShowRank(const LevelHallFameItem& step) {
  if (engine::ui::Text* text = rankText.Get()) text->SetText(step.m_rankReward.m_nameRank);
  SetIcon(rankImage.Get(), step.m_rankReward.m_iconRank);
}
