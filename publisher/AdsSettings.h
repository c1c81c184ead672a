#pragma once
#include <set>
#include <string>

enum class AdsMode { None, Simulated };

// How the stand-in shows advertisements.
struct AdsSettings {
  AdsMode mode = AdsMode::Simulated;
  double rewardedSeconds = 5;      // how long a rewarded ad runs before it counts as watched
  double interstitialSeconds = 3;
  std::set<std::string> unavailablePlacements;  // placements that have no ad to show
  bool overlay = true;  // draw the ads on screen (the model runs either way)
};
