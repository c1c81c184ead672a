/*
 * Fills the panel from the record left in the panel manager's data slot and leads on to the next
 * level once the player taps next. Init takes the record and wires the button, and OnShown starts
 * the badge's own clip. NextButtonClick claims the single answer, plays the start clip and only
 * then raises the event, generates a level and shows the game panel.
 */
#include "screens/RankRewardPanel.h"

#include <any>

#include "content/GameSettings.h"
#include "content/LevelHallFameItem.h"
#include "content/TesseraGameConfig.h"
#include "engine/core/FieldReader.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelManager.h"
#include "screens/BonusPanelData.h"
#include "ui_framework/GameUiManager.h"

const engine::FieldTable<RankRewardPanel>& RankRewardPanel::Fields() {
  using T = RankRewardPanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("adItemImage", &T::adItemImage)
                                .Add("buttonController", &T::buttonController)
                                .Add("title", &T::title);
  return table;
}

void RankRewardPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  RewardPanelBase::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankRewardPanel::Init() {
  RewardPanelBase::Init();
  // Taking the record also empties the slot, so it can be read only once. With no record the step
  // is null, and badge and name stay as they were.
  const BonusPanelData data = TakeData<BonusPanelData>();
  if (const LevelHallFameItem* step = data.levelHallFameItem) {
    SetIcon(adItemImage.Get(), step->m_rankReward.m_iconRank);
    if (engine::ui::Text* text = title.Get()) text->SetText(step->m_rankReward.m_nameRank);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundShowSimpleDimple();
  if (auto* next = buttonController.Get()) next->Init([this] { NextButtonClick(); });
}

void RankRewardPanel::OnShown() {
  PlayPictureClip(adItemImage.Get(), 0);
}

void RankRewardPanel::NextButtonClick() {
  if (!Answer()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  if (auto* next = buttonController.Get()) next->SetInteractable(false);
  // PlayThen drops the callback when the panel is gone, so the lambda can capture this; without an
  // animation it runs at once.
  PlayThen(kStartClip, [this] {
    OnEndBonusLevel.Raise();
    const TesseraGameConfig& settings = GameSettings::Current();
    if (LevelManager* levels = m_levelManager.Get()) {
      // Both settings must be on to generate the current level; with just one of them on, the next
      // level is generated.
      if (settings.IsEnableSaveSimple() && settings.IsFreeSaveSimple()) levels->GenerateCurrentLevel();
      else levels->GenerateNextLevel();
    }
    ShowGamePanel();
  });
}
