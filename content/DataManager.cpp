/*
 * Fills the game's central data asset with the other content assets, then decides on request which
 * level catalogue and which reward schedule apply. Both choices read GameSettings::Current()
 * during the call, so changed settings take effect at the next request. ChosenLevelRewardData only
 * maps the settings to a pointer; LevelRewardData also runs it through IsSound, which remembers
 * its verdicts, and searches the other schedules when the choice is refused.
 */
#include "content/DataManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "content/GameSettings.h"
#include "content/LevelData.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/RanksData.h"
#include "content/TableSkinData.h"
#include "content/UiDataConfig.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

namespace Game {

void DataManager::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levelDataEasy = context.Asset<::LevelData>(fields, "m_levelDataEasy", true);
  m_levelDataBase = context.Asset<::LevelData>(fields, "m_levelDataBase", true);
  m_playerData = context.Asset<::PlayerData>(fields, "m_playerData", true);
  m_popItSkinData = context.Asset<::PopItSkinData>(fields, "m_popItSkinData");
  m_tableSkinData = context.Asset<::TableSkinData>(fields, "m_tableSkinData");
  m_SoundData = context.Asset<engine::DataAsset>(fields, "m_SoundData");
  // a schedule that fails to load is left out here and refused when chosen, so the game still starts
  const auto schedule = [&](const char* name) -> ::LevelRewardData* {
    // Only engine::AssetError is caught, so an exception of another type still ends the whole
    // load. The null returned here is what IsSound later reports as a schedule that did not load.
    try {
      return context.Asset<::LevelRewardData>(fields, name);
    } catch (const engine::AssetError& error) {
      engine::Log::Error(error.what());
      return nullptr;
    }
  };
  m_levelRewardDataWithCurrency_with_v_1_0_3 = schedule("m_levelRewardDataWithCurrency_with_v_1_0_3");
  m_levelRewardDataWithoutCurrency_with_v_1_0_3 = schedule("m_levelRewardDataWithoutCurrency_with_v_1_0_3");
  m_levelRewardDataWithCurrency_with_v_1_0_1_4 = schedule("m_levelRewardDataWithCurrency_with_v_1_0_1_4");
  m_levelRewardDataWithoutCurrency_with_v_1_0_1_4 = schedule("m_levelRewardDataWithoutCurrency_with_v_1_0_1_4");
  m_levelRewardDataWithRankSystemCurrency_v_1_0_3 = schedule("m_levelRewardDataWithRankSystemCurrency_v_1_0_3");
  m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3 =
      schedule("m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3");
  m_uiDataConfig = context.Asset<::UiDataConfig>(fields, "m_uiDataConfig");
  m_levelHallFameData = context.Asset<::LevelHallFameData>(fields, "m_levelHallFameData");
  m_ranksData = context.Asset<::RanksData>(fields, "m_ranksData");
}

::LevelData* DataManager::LevelData() const {
  const TesseraGameConfig& settings = GameSettings::Current();
  // The setting arrives as a plain integer, hence the casts. A value of 0, for instance, is
  // neither Easy (1) nor Base (2) and throws, so callers that must survive odd settings have to
  // catch std::out_of_range.
  switch (settings.levelGenerateType) {
    case static_cast<int>(TypeLevelGenerate::Base): return m_levelDataBase;
    case static_cast<int>(TypeLevelGenerate::Easy): return m_levelDataEasy;
    default: throw std::out_of_range(OutOfRangeMessage("levelGenerateType", settings.levelGenerateType));
  }
}

::LevelRewardData* DataManager::ChosenLevelRewardData() const {
  const TesseraGameConfig& settings = GameSettings::Current();
  // The hall-of-fame switch matters only for the two v_1_0_3 choices; the v_1_0_1_4 ones give the
  // same schedule either way.
  const bool hallFame = settings.IsEnableHallFame();
  switch (settings.levelRewardVersion) {
    case static_cast<int>(TypeVersion::WithCurrency_v_1_0_3):
      return hallFame ? m_levelRewardDataWithRankSystemCurrency_v_1_0_3 : m_levelRewardDataWithCurrency_with_v_1_0_3;
    case static_cast<int>(TypeVersion::WithoutCurrency_v_1_0_3):
      return hallFame ? m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3
                      : m_levelRewardDataWithoutCurrency_with_v_1_0_3;
    case static_cast<int>(TypeVersion::WithCurrency_v_1_0_1_4): return m_levelRewardDataWithCurrency_with_v_1_0_1_4;
    case static_cast<int>(TypeVersion::WithoutCurrency_v_1_0_1_4):
      return m_levelRewardDataWithoutCurrency_with_v_1_0_1_4;
    // TypeVersion::Base and unknown numbers end here. Unlike the catalogue choice this one does
    // not throw, and it ignores the hall-of-fame switch.
    default: return m_levelRewardDataWithCurrency_with_v_1_0_3;
  }
}

// The flag is part of the key because one schedule can pass without hall-of-fame rewards and fail
// when they are demanded. Null is a valid key too, so a failed load is logged once per flag value.
// A verdict is not dropped again: changing a schedule after its first check brings no new one.
bool DataManager::IsSound(const ::LevelRewardData* schedule, bool hallFame) const {
  const auto key = std::make_pair(schedule, hallFame);
  if (auto known = m_verdicts.find(key); known != m_verdicts.end()) return known->second;
  bool sound = schedule != nullptr;
  if (!schedule) engine::Log::Error("the reward schedule chosen by the settings did not load");
  if (schedule) {
    std::string reasons;
    // Problems are joined for a single log line, two of them reading "first; second". The joined
    // text is also the verdict: a schedule is sound when it stays empty.
    for (const std::string& problem : schedule->Problems(hallFame)) reasons += (reasons.empty() ? "" : "; ") + problem;
    sound = reasons.empty();
    if (!sound) engine::Log::Error("reward schedule '" + schedule->AssetPath() + "' is refused: " + reasons);
  }
  m_verdicts[key] = sound;
  return sound;
}

// The null test comes first because a rank-system member may itself be null after a failed load,
// and a null schedule would then compare equal to it.
bool DataManager::IsRankSystem(const ::LevelRewardData* schedule) const {
  return schedule && (schedule == m_levelRewardDataWithRankSystemCurrency_v_1_0_3 ||
                      schedule == m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3);
}

// The rank-system schedules are the ones played for the hall of fame, so only they must hold its
// rewards; the others are played with it on only where the settings table says so.
::LevelRewardData* DataManager::LevelRewardData() const {
  ::LevelRewardData* chosen = ChosenLevelRewardData();
  if (IsSound(chosen, IsRankSystem(chosen))) return chosen;
  // Without a chosen schedule its kind can't be read from the pointer, so the hall-of-fame switch
  // decides which kind the search prefers.
  const bool rankSystem = chosen ? IsRankSystem(chosen) : GameSettings::Current().IsEnableHallFame();
  std::vector<::LevelRewardData*> others = {m_levelRewardDataWithRankSystemCurrency_v_1_0_3,
                                            m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3,
                                            m_levelRewardDataWithCurrency_with_v_1_0_3,
                                            m_levelRewardDataWithoutCurrency_with_v_1_0_3,
                                            m_levelRewardDataWithCurrency_with_v_1_0_1_4,
                                            m_levelRewardDataWithoutCurrency_with_v_1_0_1_4};
  // The list starts with the two rank-system schedules. For an ordinary choice the rotation moves
  // them to the end, so the four ordinary ones are tried first and the rank-system ones remain a
  // last resort.
  if (!rankSystem) std::rotate(others.begin(), others.begin() + 2, others.end());
  for (::LevelRewardData* other : others) {
    // The cheap tests stand before IsSound because it logs: a null schedule that nobody chose
    // would otherwise be reported as the settings' choice.
    if (!other || other == chosen || !IsSound(other, IsRankSystem(other))) continue;
    // The separate flag is needed because the chosen schedule may be null, which is also the
    // starting value of m_reportedFallback. A different choice is reported anew.
    if (!m_fallbackReported || m_reportedFallback != chosen) {
      m_fallbackReported = true;
      m_reportedFallback = chosen;
      engine::Log::Warning("playing the reward schedule '" + other->AssetPath() + "' instead");
    }
    return other;
  }
  // With no sound schedule left, the refused choice itself is returned. It may be null, so callers
  // must check.
  return chosen;
}

}  // namespace Game
