#pragma once
#include <string>

// Tries an interstitial at each of the game's fixed moments. Each shows the ad only when the SDK
// has one for the placement; the caller goes on at once either way.
class TesseraAdsManager {
 public:
  static void LaunchInterstitialNewLevel();
  static void LaunchInterstitialMergeComplete();
  static void LaunchInterstitialRotateBonusLevel();
  static void LaunchInterstitialUpdatePopItLevel();
  static void LaunchInterstitialPlayAchievementSimple();
  static void LaunchInterstitialShowMenu();

 private:
  static void LaunchInterstitial(const std::string& placement);
};
