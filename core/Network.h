#pragma once
#include <memory>

#include "core/NetworkCheck.h"
#include "core/NetworkSettings.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Vantorel::Core {

// Whether the device is online: the platform's reachability first, then a HEAD request to a
// public site. Everything runs on the main thread; answers arrive during the engine's frames.
class Network {
 public:
  // Raised once by each wait when the connection is back.
  static engine::Event<> OnConnected;

  static void SetSettings(NetworkSettings settings);
  static const NetworkSettings& Settings();

  // False at once, without a request, when the platform reports no internet at all; otherwise the
  // answer of CheckInternetConnection().
  static engine::Task<bool> IsSuccessNetwork(engine::CancellationToken token = {});
  // True only for a final status of 200 without a network or HTTP error, within the time-out.
  static engine::Task<bool> CheckInternetConnection(engine::CancellationToken token = {});

  // The same two tests as objects to poll or to hand a callback, for code outside tasks.
  static std::shared_ptr<NetworkCheck> StartOnlineTest();
  static std::shared_ptr<NetworkCheck> StartProbe();
  // A task that ends with the answer of a test already started.
  static engine::Task<bool> Await(std::shared_ptr<NetworkCheck> check, engine::CancellationToken token = {});
  // Repeats the online test, one second after each answer, until it passes; then raises OnConnected.
  static void WaitForConnection();
};

}  // namespace Vantorel::Core
