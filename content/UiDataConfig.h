#pragma once
#include "engine/core/DataAsset.h"

// Shared timings of the flow between levels and of the rate-us prompt, and the crystal value. The
// prices come from the active reward schedule at every call, so they follow the remote version.
//   {"type": "UiDataConfig", "fields": {"coinValue": 1, "afterEndLevelTime": 1.2, ...}}
class UiDataConfig : public engine::DataAsset {
 public:
  int coinValue = 0;
  float afterEndLevelTime = 1;
  float noThanksButtonShowDelay = 1;
  int rateStarsIndex = 2;
  int levelToShowRateUs = 3;
  float delayToShowCrossOnRateUs = 2;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  int CoinValue() const { return coinValue; }
  int RateStarsIndex() const { return rateStarsIndex; }
  int LevelToShowRateUs() const { return levelToShowRateUs; }
  // Milliseconds, truncated toward zero.
  int AfterEndLevelTime() const { return Milliseconds(afterEndLevelTime); }
  int NoThanksButtonShowDelay() const { return Milliseconds(noThanksButtonShowDelay); }
  int DelayToShowCrossOnRateUs() const { return Milliseconds(delayToShowCrossOnRateUs); }

  int FirstItemPrice() const;
  int SecondItemPrice() const;
  int ThirdItemPrice() const;
  int PopItSkinPrice() const;
  int TableSkinPrice() const;
  int SingleRewardPrice() const;

  static int Milliseconds(float seconds);
};
