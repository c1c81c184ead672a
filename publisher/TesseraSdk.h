#pragma once
#include <functional>
#include <string>

#include "content/TesseraGameConfig.h"
#include "publisher/PublisherOptions.h"

class PublisherRuntime;

// The publisher SDK as the game calls it, on the main thread. This stand-in keeps its settings in
// layers, writes analytics to the data folder and shows simulated ads.
class TesseraSdk {
 public:
  // Loads the local settings layers; the rest of start-up runs over the next frames.
  static PublisherStart Start(PublisherOptions options);

  // The current settings record (all zero until Start); read anew at every decision.
  static const TesseraGameConfig& GetGameSettings();
  static bool IsReady();
  static float ReadyProgress();

  static void ReportLevelStarted(int level);
  static void ReportLevelCompleted(int level, int score);
  static void ReportEvent(const std::string& eventName, int value);
  static void ReportEvent(const std::string& eventName, const std::string& value);

  static bool IsRewardedReady(const std::string& placement);
  // onClosed is called once, when the ad closes: true only when it was watched to the end.
  static void PlayRewardedAd(const std::string& placement, std::function<void(bool)> onClosed);
  static bool IsInterstitialReady(const std::string& placement);
  static void PlayInterstitialAd(const std::string& placement);

  static void OpenRatingPrompt();
  static void WithdrawConsent();

  static PublisherRuntime& Runtime();
};
