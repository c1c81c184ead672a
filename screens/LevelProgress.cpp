/*
 * Draws the player's rank, level number and progress bar towards the next hall-of-fame reward.
 * Init sets the whole picture at once from the player and hall-of-fame data, choosing between a
 * layout with a next reward and one without. After that, while the component is enabled, two
 * static events drive it: one reports progress, the other the end of the rank switch, which
 * reloads the rank picture. Show and Hide change only the group's opacity.
 */
#include "screens/LevelProgress.h"

#include <algorithm>
#include <string>

#include "content/DataManager.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "screens/RankRewardFlyingPanel.h"

namespace UI {
namespace {

// Null when there is no data manager, so callers check the result before use.
LevelHallFameData* HallFame() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelHallFameData() : nullptr;
}

// With no image, no path or no running engine the call does nothing, and the image keeps the
// sprite it had. Callers rely on this and pass an empty path when they have no picture.
void ShowPicture(engine::ui::Image* image, const std::string& path) {
  if (!image || path.empty() || !engine::Engine::HasCurrent()) return;
  image->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(path)));
}

// Empty when there is no player or no current rank, which ShowPicture takes as nothing to load.
std::string RankIcon() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  const LevelHallFameItem* rank = player ? player->GetCurrentRank() : nullptr;
  return rank ? rank->m_rankReward.m_iconRankWithoutStars : std::string();
}

// A pop past the stretch's target stores a progress above 1; the bar still ends at its track's end.
float BarWidth(float fullWidth, float progress) { return fullWidth * std::clamp(progress, 0.0f, 1.0f); }

// Without a player the text falls back to level 1.
std::string LevelText() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  return std::to_string(player ? player->Level() : 1);
}

}  // namespace

const engine::FieldTable<LevelProgress>& LevelProgress::Fields() {
  using T = LevelProgress;
  static const auto table = engine::FieldTable<T>()
                                .Add("canvasGroup", &T::canvasGroup)
                                .Add("rankImage", &T::rankImage)
                                .Add("rankLevel", &T::rankLevel)
                                .Add("nextLevelImage", &T::nextLevelImage)
                                .Add("progressImage", &T::progressImage)
                                .Add("fullWidth", &T::fullWidth)
                                .Add("rankParent", &T::rankParent)
                                .Add("rankImageNoNext", &T::rankImageNoNext)
                                .Add("rankTextNoNext", &T::rankTextNoNext);
  return table;
}

void LevelProgress::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void LevelProgress::OnEnable() {
  // The events are static and can outlive this component, while the handlers capture this.
  // OnDisable has to drop both subscriptions, or an event could call into a destroyed object.
  m_onProgress = {LevelHallFameData::OnProgressSessionValue, [this](float v) { OnProgressChange(v); }};
  m_onRankSwitched = {RankRewardFlyingPanel::OnEndSwitchAnimation, [this] { UpdateRank(); }};
}

void LevelProgress::OnDisable() {
  m_onProgress.Reset();
  m_onRankSwitched.Reset();
}

// Can be called again to bring everything up to date, since each value is read afresh. This is
// also where the level number is written; the event handler for the rank leaves it alone.
void LevelProgress::Init() {
  UpdateRank();
  if (engine::ui::Text* level = rankLevel.Get()) level->SetText(LevelText());
  LevelHallFameData* hallFame = HallFame();
  const LevelHallFameItem* next = hallFame ? hallFame->NextLevelHallFameItem() : nullptr;
  const bool hasNext = next != nullptr;
  if (hasNext) {
    // A next item without a bonus gives an empty path, so the image keeps its earlier sprite.
    ShowPicture(nextLevelImage.Get(), next->m_levelBonusItem ? next->m_levelBonusItem->m_iconBonus : std::string());
  } else {
    engine::Log::Warning("No next reward");
    ShowPicture(rankImageNoNext.Get(), RankIcon());
    if (engine::ui::Text* text = rankTextNoNext.Get()) text->SetText(LevelText());
  }
  // The two layouts exclude each other: the parent shows when a next reward exists, the lone rank
  // picture when none does. Both are set each time, so a repeated Init can switch either way.
  if (engine::GameObject* parent = rankParent.Get()) parent->SetActive(hasNext);
  if (engine::ui::Image* alone = rankImageNoNext.Get()) alone->GetGameObject().SetActive(!hasNext);
  if (engine::ui::Image* bar = progressImage.Get()) {
    auto& rect = engine::ui::RectTransform::Of(bar->GetGameObject());
    // The width is set directly, with no tween, and the height is kept. With a fullWidth of 400,
    // progress 0.25 gives 100 and progress 1.3 is clamped to 400; without hall-of-fame data the
    // bar is empty.
    rect.SetSizeDelta({BarWidth(fullWidth, hallFame ? hallFame->ProgressValue() : 0), rect.SizeDelta().y});
  }
}

void LevelProgress::ChangeProgress(float val) {
  engine::ui::Image* bar = progressImage.Get();
  if (!bar) return;
  auto& rect = engine::ui::RectTransform::Of(bar->GetGameObject());
  // The target repeats the current height, so only the width moves, over kBarTime.
  engine::ui::UiTweens::SizeDelta(rect, {BarWidth(fullWidth, val), rect.SizeDelta().y}, kBarTime);
}

void LevelProgress::UpdateRank() { ShowPicture(rankImage.Get(), RankIcon()); }

// The game object stays active even at alpha 0, so a hidden bar keeps its subscriptions and goes
// on following progress.
void LevelProgress::Fade(float alpha, bool instant) {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  if (instant)
    group->SetAlpha(alpha);
  else
    engine::ui::UiTweens::Fade(*group, alpha, kFadeTime);
}

void LevelProgress::Show(bool instant) { Fade(1, instant); }
void LevelProgress::Hide(bool instant) { Fade(0, instant); }

}  // namespace UI
