/*
 * Puts a readiness check and an awaited network check before a rewarded ad, and runs the caller's
 * action only if the SDK reports it as watched.
 */
#include "screens/RewardButtonController.h"

#include "core/Network.h"
#include "engine/core/Log.h"
#include "publisher/TesseraSdk.h"

bool RewardButtonController::IsAllow(const std::string& key) { return TesseraSdk::IsRewardedReady(key); }

void RewardButtonController::Handle(std::function<void()> action, const std::string& args) {
  ShowRewarded(std::move(action), args).Forget();
}

// Both parameters are taken by value because the coroutine can outlive the caller's arguments once
// it suspends.
engine::Task<> RewardButtonController::ShowRewarded(std::function<void()> action, std::string placement) {
  if (!TesseraSdk::IsRewardedReady(placement)) co_return;
  const bool online = co_await Vantorel::Core::Network::IsSuccessNetwork();
  if (!online) co_return;
  engine::Log::Info("Ads Event:\nShow reward with place key " + placement);
  TesseraSdk::PlayRewardedAd(placement, [action = std::move(action)](bool watched) {
    if (watched && action) action();
  });
}
