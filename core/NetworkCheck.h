#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/TimedHttpRequest.h"

namespace Vantorel::Core {

// One online test in progress: poll IsDone() / Result(), or hand a callback to OnDone().
class NetworkCheck {
 public:
  // Already answered, without a request.
  static std::shared_ptr<NetworkCheck> Answered(bool online);
  // Answered by a HEAD request to the probe address.
  static std::shared_ptr<NetworkCheck> Probe(std::string url, double timeoutSeconds);

  bool IsDone() const { return result_.has_value(); }
  bool Result() const { return result_.value_or(false); }
  // Runs at once when the answer is in; otherwise on the main thread when it arrives.
  void OnDone(std::function<void(bool)> callback);
  // The request behind the test; null when none was sent.
  std::shared_ptr<engine::HttpRequest> Request() const;

  // Driven by the network service every frame; true once answered.
  bool Poll();

 private:
  void Finish(bool online);

  std::optional<TimedHttpRequest> request_;
  std::optional<bool> result_;
  std::vector<std::function<void(bool)>> callbacks_;
};

}  // namespace Vantorel::Core
