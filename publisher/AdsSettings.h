#pragma once
#include <set>
#include <string>
#include <string_view>

enum class AdsMode { None, Simulated };

// How the stand-in shows advertisements.
struct AdsSettings {
  AdsMode mode = AdsMode::Simulated;
  double rewardedSeconds = 5;      // how long a rewarded ad runs before it counts as watched
  double interstitialSeconds = 3;
  std::set<std::string> unavailablePlacements;  // placements that have no ad to show
  bool overlay = true;  // draw the ads on screen (the model runs either way)
  // The least real time from the end of one interstitial to the next, as ad networks pace them;
  // rewarded ads, which the player asks for, are not paced.
  double interstitialPacingSeconds = 45;
  // As mediation is commonly set up, a session shows no interstitial in its first seconds, nor
  // before the player has completed this many levels: a new player first plays undisturbed.
  double interstitialSessionDelaySeconds = 60;
  int interstitialLevelsCompletedFirst = 1;

  // "none" or "simulated", as the command line gives it; false for anything else.
  static bool ParseMode(std::string_view text, AdsMode& mode) {
    if (text == "none") mode = AdsMode::None;
    else if (text == "simulated") mode = AdsMode::Simulated;
    else return false;
    return true;
  }
};
