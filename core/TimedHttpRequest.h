#pragma once
#include <memory>
#include <string>

#include "engine/net/HttpMethod.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace Vantorel::Core {

// An HTTP request whose time-out is also kept on the engine's clock, so that a silent server ends
// the wait after the same time in a headless run with a manual clock as on a device. Polled from
// the main loop.
class TimedHttpRequest {
 public:
  TimedHttpRequest(engine::HttpMethod method, std::string url, double timeoutSeconds);

  // True once the answer is in, or the time is up (the request is then abandoned).
  bool Poll();
  bool IsDone() const { return done_; }
  const engine::HttpResult& Result() const { return result_; }
  const std::shared_ptr<engine::HttpRequest>& Request() const { return request_; }
  void Cancel();

 private:
  std::shared_ptr<engine::HttpRequest> request_;
  double deadline_;
  bool done_ = false;
  engine::HttpResult result_;
};

}  // namespace Vantorel::Core
