/*
 * Ties each of the game's moments to its placement name and sends them all through one helper,
 * which asks TesseraSdk for availability before it plays anything.
 */
#include "publisher/TesseraAdsManager.h"

#include "publisher/TesseraAdsType.h"
#include "publisher/TesseraSdk.h"

// Asking first keeps a paced or unavailable placement quiet, since SimulatedAds::Show logs a
// warning for each ad it refuses.
void TesseraAdsManager::LaunchInterstitial(const std::string& placement) {
  if (TesseraSdk::IsInterstitialReady(placement)) TesseraSdk::PlayInterstitialAd(placement);
}

void TesseraAdsManager::LaunchInterstitialNewLevel() { LaunchInterstitial(TesseraAdsType::InterstitialNewLevel); }
void TesseraAdsManager::LaunchInterstitialMergeComplete() {
  LaunchInterstitial(TesseraAdsType::InterstitialMergeComplete);
}
void TesseraAdsManager::LaunchInterstitialRotateBonusLevel() {
  LaunchInterstitial(TesseraAdsType::InterstitialRotateBonusLevel);
}
void TesseraAdsManager::LaunchInterstitialUpdatePopItLevel() {
  LaunchInterstitial(TesseraAdsType::InterstitialUpdatePopItLevel);
}
void TesseraAdsManager::LaunchInterstitialPlayAchievementSimple() {
  LaunchInterstitial(TesseraAdsType::InterstitialPlayAchievementSimple);
}
void TesseraAdsManager::LaunchInterstitialShowMenu() { LaunchInterstitial(TesseraAdsType::InterstitialShowMenu); }
