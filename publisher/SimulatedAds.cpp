/*
 * Runs one simulated ad at a time as a countdown and decides when an ad may be shown. Show either
 * refuses at once or starts the countdown; Tick or Close ends it, and both go through Finish,
 * which restarts the interstitial spacing and tells the caller. Elapsed time and the reported
 * levels feed the pacing test.
 */
#include "publisher/SimulatedAds.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

bool SimulatedAds::IsAvailable(AdKind kind, const std::string& placement) const {
  return settings_.mode == AdsMode::Simulated && !showing_ && !IsPaced(kind) &&
         !settings_.unavailablePlacements.contains(placement);
}

// Rewarded ads are exempt. The spacing counts only once an interstitial has ended: with a spacing
// of 30, one that ended 29.5 seconds ago still blocks the next, and at 30 it no longer does.
bool SimulatedAds::IsPaced(AdKind kind) const {
  if (kind != AdKind::Interstitial) return false;
  return sessionSeconds_ < settings_.interstitialSessionDelaySeconds ||
         levelsCompleted_ < settings_.interstitialLevelsCompletedFirst ||
         (sinceInterstitial_ && *sinceInterstitial_ < settings_.interstitialPacingSeconds);
}

// The maximum keeps a replayed level from lowering the count: starting level 5 gives 4, and
// starting level 2 afterwards leaves it at 4.
void SimulatedAds::NoteLevelStarted(int level) { levelsCompleted_ = std::max(levelsCompleted_, level - 1); }
void SimulatedAds::NoteLevelCompleted(int level) { levelsCompleted_ = std::max(levelsCompleted_, level); }

void SimulatedAds::SetAvailable(const std::string& placement, bool available) {
  if (available)
    settings_.unavailablePlacements.erase(placement);
  else
    settings_.unavailablePlacements.insert(placement);
}

void SimulatedAds::Show(AdKind kind, const std::string& placement, ClosedCallback onClosed) {
  if (!IsAvailable(kind, placement)) {
    engine::Log::Warning(std::string("Ads: no ") + KindName(kind) + " ad to show at " + placement);
    if (onClosed) onClosed(false);
    return;
  }
  engine::Log::Info(std::string("Ads: showing ") + (kind == AdKind::Interstitial ? "an " : "a ") + KindName(kind) + " ad at " + placement);
  const double length = kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  showing_ = Showing{kind, placement, length};
  onClosed_ = std::move(onClosed);
  // A length of zero or less ends the ad within this call, so the callback can run before Show
  // returns.
  if (length <= 0) Finish(true);
}

void SimulatedAds::Tick(double realSeconds) {
  sessionSeconds_ += realSeconds;
  if (sinceInterstitial_) *sinceInterstitial_ += realSeconds;
  if (!showing_) return;
  showing_->remaining -= realSeconds;
  if (showing_->remaining <= 0) Finish(true);
}

void SimulatedAds::Close() {
  if (showing_) Finish(false);
}

void SimulatedAds::Finish(bool watchedToEnd) {
  engine::Log::Info(std::string("Ads: ") + KindName(showing_->kind) + " ad at " + showing_->placement +
                    (watchedToEnd ? " watched to the end" : " closed early"));
  // Counted from the end of the ad, even one closed early, so the ad's own length does not use up
  // the spacing.
  if (showing_->kind == AdKind::Interstitial) sinceInterstitial_ = 0;
  showing_.reset();
  // cleared before the call, so the callback may show the next ad
  ClosedCallback callback = std::move(onClosed_);
  // A moved-from std::function has an unspecified content, so it is emptied explicitly.
  onClosed_ = nullptr;
  if (callback) callback(watchedToEnd);
}
