/*
 * Hooks into the engine's Tasks phase and, in each frame, polls the pending checks before
 * advancing the waits, so a wait sees an answer in the frame it arrives. Finished waits are
 * announced last.
 */
#include "core/NetworkService.h"

#include <algorithm>

#include "core/Network.h"

namespace Vantorel::Core {

NetworkService::NetworkService(engine::Engine& engine)
    : engine_(engine), hook_(engine.AddPhaseHook(engine::FramePhase::Tasks, [this] { Tick(); })) {}

// The hook captures this object, so it has to go before the members do.
NetworkService::~NetworkService() {
  engine_.RemovePhaseHook(engine::FramePhase::Tasks, hook_);
  for (const auto& check : checks_)
    if (auto request = check->Request()) request->Cancel();
}

void NetworkService::Track(std::shared_ptr<NetworkCheck> check) {
  if (!check->IsDone()) checks_.push_back(std::move(check));
}

// The hold lives inside the wait and ends with it.
void NetworkService::StartWait() { waits_.push_back({Network::StartOnlineTest(), engine_.HoldRealTime()}); }

void NetworkService::Tick() {
  // Callbacks may start new checks and waits, so walk copies.
  auto checks = checks_;
  std::erase_if(checks_, [](const auto& check) { return check->IsDone(); });
  for (const auto& check : checks) check->Poll();
  // Erasing by state, not by position, keeps checks that callbacks added meanwhile.
  std::erase_if(checks_, [](const auto& check) { return check->IsDone(); });

  const double now = engine_.RealTime().Now();
  std::vector<Wait> waits;
  waits.swap(waits_);
  std::vector<Wait> running;
  int finished = 0;
  for (Wait& wait : waits) {
    if (Advance(wait, now))
      ++finished;
    else
      running.push_back(std::move(wait));
  }
  running.insert(running.end(), std::make_move_iterator(waits_.begin()), std::make_move_iterator(waits_.end()));
  waits_ = std::move(running);
  // Raised once waits_ is whole again, so a handler may start another wait.
  for (int i = 0; i < finished; ++i) Network::OnConnected.Raise();
}

bool NetworkService::Advance(Wait& wait, double now) {
  if (wait.check) {
    if (!wait.check->IsDone()) return false;
    wait.connected = wait.check->Result();
    wait.check.reset();
    // With a pause of 1 s, an answer seen at 10.0 sets 11.0: the first tick from then on ends the
    // wait or starts the next test.
    wait.resumeAt = now + kRetrySeconds;  // the pause follows the passing test as well
  }
  if (now < wait.resumeAt) return false;
  if (wait.connected) return true;
  wait.check = Network::StartOnlineTest();
  return false;
}

}  // namespace Vantorel::Core
