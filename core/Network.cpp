/*
 * Starts online tests and offers each as an object to poll or as a task. A request is handed to
 * the current engine's service, which polls it every frame; the tasks here only watch for its
 * answer. Settings are shared by the whole process.
 */
#include "core/Network.h"

#include "core/NetworkService.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"

namespace Vantorel::Core {

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
NetworkSettings& CurrentSettings() {
  static NetworkSettings settings;
  return settings;
}
NetworkService& Service() { return engine::Engine::Current().Service<NetworkService>(); }
}  // namespace

engine::Event<> Network::OnConnected;

void Network::SetSettings(NetworkSettings settings) { CurrentSettings() = std::move(settings); }
const NetworkSettings& Network::Settings() { return CurrentSettings(); }

std::shared_ptr<NetworkCheck> Network::StartOnlineTest() {
  if (Settings().offline || engine::Application::Reachability() == engine::InternetReachability::NotReachable)
    return NetworkCheck::Answered(false);
  return StartProbe();
}

// The check is taken by value so that the suspended task keeps it alive.
engine::Task<bool> Network::Await(std::shared_ptr<NetworkCheck> check, engine::CancellationToken token) {
  // the service answers in the Tasks step; look again in each frame's Tasks step until it has
  while (!check->IsDone()) co_await engine::Delay(0, token);
  co_return check->Result();
}

// This is no coroutine itself, so the test starts at the call, even if the task is awaited later.
engine::Task<bool> Network::IsSuccessNetwork(engine::CancellationToken token) {
  return Await(StartOnlineTest(), std::move(token));
}

engine::Task<bool> Network::CheckInternetConnection(engine::CancellationToken token) {
  return Await(StartProbe(), std::move(token));
}

std::shared_ptr<NetworkCheck> Network::StartProbe() {
  auto check = NetworkCheck::Probe(Settings().probeUrl, Settings().timeoutSeconds);
  // Without tracking nothing would poll the request, and the check would stay unanswered.
  Service().Track(check);
  return check;
}

void Network::WaitForConnection() { Service().StartWait(); }

}  // namespace Vantorel::Core
