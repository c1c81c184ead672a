/*
 * Shows the player's crystal balance and slides its panel in and out. Every refresh of the number
 * goes through OnMoneyUpdate, which remembers the value shown; Update compares the balance with it
 * each frame and refreshes only on a difference. Init has to run again after another screen has
 * taken over as the target of flying crystals.
 */
#include "screens/CoinsSimplePanel.h"

#include <fmt/format.h>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "effects/CoinManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

const engine::FieldTable<CoinsSimplePanel>& CoinsSimplePanel::Fields() {
  static const auto table = engine::FieldTable<CoinsSimplePanel>()
                                .Add("animationComponent", &CoinsSimplePanel::animationComponent)
                                .Add("coinAnimation", &CoinsSimplePanel::coinAnimation)
                                .Add("diamonds", &CoinsSimplePanel::diamonds)
                                .Add("rect", &CoinsSimplePanel::rect);
  return table;
}

void CoinsSimplePanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void CoinsSimplePanel::Start() {
  if (GameSettings::Current().IsWithoutCurrencyVersion()) GetGameObject().SetActive(false);
}

// The reward screens point the crystals at their own counters; each level brings them back here.
void CoinsSimplePanel::Init() {
  OnMoneyUpdate();
  if (engine::GameObject* target = rect.Get())
    if (Effects::CoinManager* coins = Effects::CoinManager::Instance()) coins->SetCoinPanel(target);
}

void CoinsSimplePanel::OnStartFly() { SetCoinPanelState(true); }

void CoinsSimplePanel::SetCoinPanelState(bool state) {
  // A repeated request is dropped, so the slide does not restart and m_statesPlayed counts only
  // real changes.
  if (state == isCoinPanelOpened) return;
  isCoinPanelOpened = state;
  ++m_statesPlayed;
  if (auto* anim = animationComponent.Get())
    anim->PlayByType(state ? Vantorel::Core::Ui::AnimType::Show : Vantorel::Core::Ui::AnimType::Hide);
}

void CoinsSimplePanel::OnCoinEndFly() {
  OnMoneyUpdate();
  if (auto* anim = coinAnimation.Get()) anim->PlayByIndex(0);
}

void CoinsSimplePanel::OnMoneyUpdate() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  // Without player data the counter shows 0.
  const int crystals = player ? player->Crystals() : 0;
  m_shown = crystals;
  if (engine::ui::Text* text = diamonds.Get()) text->SetText(fmt::format("{}", crystals));
}

void CoinsSimplePanel::Update() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  // m_shown starts at -1, which no balance of zero or more equals, so the first check with player
  // data writes the text even if Init has not run.
  if (player && player->Crystals() != m_shown) OnMoneyUpdate();
}
