#include "core/Network.h"

#include "core/NetworkService.h"
#include "engine/core/Application.h"

namespace Vantorel::Core {

namespace {
NetworkSettings& CurrentSettings() {
  static NetworkSettings settings;
  return settings;
}
NetworkService& Service() { return engine::Engine::Current().Service<NetworkService>(); }
}  // namespace

engine::Event<> Network::OnConnected;

void Network::SetSettings(NetworkSettings settings) { CurrentSettings() = std::move(settings); }
const NetworkSettings& Network::Settings() { return CurrentSettings(); }

std::shared_ptr<NetworkCheck> Network::IsSuccessNetwork() {
  if (Settings().offline || engine::Application::Reachability() == engine::InternetReachability::NotReachable)
    return NetworkCheck::Answered(false);
  return CheckInternetConnection();
}

std::shared_ptr<NetworkCheck> Network::CheckInternetConnection() {
  auto check = NetworkCheck::Probe(Settings().probeUrl, Settings().timeoutSeconds);
  Service().Track(check);
  return check;
}

void Network::WaitForConnection() { Service().StartWait(); }

}  // namespace Vantorel::Core
