#pragma once
#include <memory>
#include <string>

#include "engine/core/RealTimeHold.h"
#include "engine/net/HttpMethod.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace Vantorel::Core {

// An HTTP request whose time-out is also kept on the engine's real-time clock, so that a silent
// server ends the wait after the same real time whatever the frames do (a headless run steps
// hundreds of frames in a millisecond). Polled from the main loop; while in flight it holds the
// engine to real time.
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
  void Finish(engine::HttpResult result);

  std::shared_ptr<engine::HttpRequest> request_;
  double deadline_;
  bool done_ = false;
  engine::HttpResult result_;
  engine::RealTimeHold hold_;
};

}  // namespace Vantorel::Core
