/*
 * Holds the placement names that are passed to the ad calls as plain strings. SimulatedAds looks
 * them up by their exact text among its unavailable placements.
 */
#pragma once

// The advertisement placements of the game.
struct TesseraAdsType {
  static constexpr const char* RewardSingleReward = "ad_rewarded_single_reward";
  static constexpr const char* RewardSimpleDimpleLevel = "ad_rewarded_simple_dimple_level";
  static constexpr const char* RewardMiniShop = "ad_rewarded_mini_shop";
  static constexpr const char* RewardCustomizeSingleReward = "ad_rewarded_customize_single_reward";
  static constexpr const char* RewardSaveSimple = "ad_rewarded_save_simple";

  static constexpr const char* InterstitialNewLevel = "ad_interstitial_new_level";
  static constexpr const char* InterstitialMergeComplete = "ad_interstitial_merge_complete";
  // The mixed case is part of the name: the lookup is case-sensitive, so an unavailable entry
  // under this spelling would not match a respelled one.
  static constexpr const char* InterstitialRotateBonusLevel = "ad_interstitial_rotateBonusLevel";
  static constexpr const char* InterstitialUpdatePopItLevel = "ad_interstitial_updatePopItLevel";
  static constexpr const char* InterstitialPlayAchievementSimple = "ad_interstitial_play_achievement_simple";
  static constexpr const char* InterstitialShowMenu = "ad_interstitial_show_menu";
};
