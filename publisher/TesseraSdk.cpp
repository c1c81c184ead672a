/*
 * Gives the game a static front to the PublisherRuntime of the current engine and keeps no state
 * itself. Reports go to the analytics log and ad calls to the simulated ads; level reports go to
 * both, because interstitial pacing depends on the completed levels.
 */
#include "publisher/TesseraSdk.h"

#include <nlohmann/json.hpp>

#include "publisher/PublisherRuntime.h"

PublisherRuntime& TesseraSdk::Runtime() { return engine::Engine::Current().Service<PublisherRuntime>(); }

PublisherStart TesseraSdk::Start(PublisherOptions options) { return Runtime().Start(std::move(options)); }

// Refers to the runtime's own record, not a copy, so a settings layer applied later shows through
// a reference obtained earlier.
const TesseraGameConfig& TesseraSdk::GetGameSettings() { return Runtime().Settings(); }
bool TesseraSdk::IsReady() { return Runtime().IsReady(); }
float TesseraSdk::ReadyProgress() { return Runtime().ReadyProgress(); }

void TesseraSdk::ReportLevelStarted(int level) {
  Runtime().Report({{"call", "ReportLevelStarted"}, {"level", level}});
  Runtime().Ads().NoteLevelStarted(level);
}

// The score goes only to the log; pacing looks at the level alone.
void TesseraSdk::ReportLevelCompleted(int level, int score) {
  Runtime().Report({{"call", "ReportLevelCompleted"}, {"level", level}, {"score", score}});
  Runtime().Ads().NoteLevelCompleted(level);
}

void TesseraSdk::ReportEvent(const std::string& eventName, int value) {
  Runtime().Report({{"call", "ReportEvent"}, {"name", eventName}, {"value", value}});
}

void TesseraSdk::ReportEvent(const std::string& eventName, const std::string& value) {
  Runtime().Report({{"call", "ReportEvent"}, {"name", eventName}, {"value", value}});
}

bool TesseraSdk::IsRewardedReady(const std::string& placement) {
  return Runtime().Ads().IsAvailable(AdKind::Rewarded, placement);
}

// When no ad is available, onClosed hears false before this call returns.
void TesseraSdk::PlayRewardedAd(const std::string& placement, std::function<void(bool)> onClosed) {
  Runtime().Ads().Show(AdKind::Rewarded, placement, std::move(onClosed));
}

bool TesseraSdk::IsInterstitialReady(const std::string& placement) {
  return Runtime().Ads().IsAvailable(AdKind::Interstitial, placement);
}

// No callback is needed, as Show and Finish both test for an empty one before calling it.
void TesseraSdk::PlayInterstitialAd(const std::string& placement) {
  Runtime().Ads().Show(AdKind::Interstitial, placement, nullptr);
}

void TesseraSdk::OpenRatingPrompt() { Runtime().OpenRatingPrompt(); }
void TesseraSdk::WithdrawConsent() { Runtime().WithdrawConsent(); }
