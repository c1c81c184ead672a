#pragma once
#include <functional>
#include <optional>
#include <string>

#include "publisher/AdsSettings.h"

enum class AdKind { Interstitial, Rewarded };

// The advertisements of the stand-in SDK, without a screen: an ad runs a countdown in real time,
// one at a time, and interstitials are paced (none early in a session or before the first levels
// are completed, then a least spacing). Closing it before the end reports false; running to the end
// closes it and reports true. A view may draw Showing() and call Close() when the player taps its
// close button.
class SimulatedAds {
 public:
  struct Showing {
    AdKind kind;
    std::string placement;
    double remaining;
  };
  using ClosedCallback = std::function<void(bool watchedToEnd)>;

  explicit SimulatedAds(AdsSettings settings) : settings_(std::move(settings)) {}

  bool IsAvailable(AdKind kind, const std::string& placement) const;
  void SetAvailable(const std::string& placement, bool available);
  const AdsSettings& Settings() const { return settings_; }

  // An ad that is not available is not shown, and its callback hears false at once.
  void Show(AdKind kind, const std::string& placement, ClosedCallback onClosed);
  // What the game reports of its levels: a level started means every level before it is completed.
  void NoteLevelStarted(int level);
  void NoteLevelCompleted(int level);
  void Tick(double realSeconds);
  void Close();
  const std::optional<Showing>& Current() const { return showing_; }

 private:
  void Finish(bool watchedToEnd);

  bool IsPaced(AdKind kind) const;

  AdsSettings settings_;
  std::optional<Showing> showing_;
  std::optional<double> sinceInterstitial_;  // real seconds since the last interstitial ended
  double sessionSeconds_ = 0;
  int levelsCompleted_ = 0;
  ClosedCallback onClosed_;
};
