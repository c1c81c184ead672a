/*
 * Holds the flow timings read from an asset and answers price questions from elsewhere. Each price
 * getter passes a member pointer to one helper, which looks up the active schedule again on that
 * call, so no price is cached here.
 */
#include "content/UiDataConfig.h"

#include <cmath>

#include "content/DataManager.h"
#include "content/LevelRewardData.h"
#include "engine/core/FieldReader.h"

namespace {
// Null while there is no data manager, which callers must allow for.
const LevelRewardData* Schedule() {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelRewardData() : nullptr;
}
// A price of the active schedule; a new schedule's default while there is none.
int Price(int LevelRewardData::*field) {
  // Built once on first use, so prices can be asked for before any schedule exists.
  static const LevelRewardData defaults;
  const LevelRewardData* schedule = Schedule();
  return (schedule ? *schedule : defaults).*field;
}
}  // namespace

void UiDataConfig::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  fields.Read("coinValue", coinValue);
  fields.Read("afterEndLevelTime", afterEndLevelTime);
  fields.Read("noThanksButtonShowDelay", noThanksButtonShowDelay);
  fields.Read("rateStarsIndex", rateStarsIndex);
  fields.Read("levelToShowRateUs", levelToShowRateUs);
  fields.Read("delayToShowCrossOnRateUs", delayToShowCrossOnRateUs);
}

int UiDataConfig::Milliseconds(float seconds) {
  // Truncation drops the fraction rather than rounding: 1.2 s gives 1200, and 0.0015 s gives 1.
  // The product must fit an int.
  return static_cast<int>(std::trunc(seconds * 1000.0f));
}

int UiDataConfig::FirstItemPrice() const { return Price(&LevelRewardData::m_firstItemPrice); }
int UiDataConfig::SecondItemPrice() const { return Price(&LevelRewardData::m_secondItemPrice); }
int UiDataConfig::ThirdItemPrice() const { return Price(&LevelRewardData::m_thirdItemPrice); }
int UiDataConfig::PopItSkinPrice() const { return Price(&LevelRewardData::m_popItSkinPrice); }
int UiDataConfig::TableSkinPrice() const { return Price(&LevelRewardData::m_tableSkinPrice); }
int UiDataConfig::SingleRewardPrice() const { return Price(&LevelRewardData::m_singleRewardPrice); }
