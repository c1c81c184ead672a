/*
 * Sends a request on construction and lets Poll() settle it by whichever comes first, the answer
 * or the real-time deadline. Every ending goes through Finish(), which keeps the result and
 * releases the hold on real time.
 */
#include "core/TimedHttpRequest.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace Vantorel::Core {

namespace {
double Now() { return engine::Engine::Current().RealTime().Now(); }
}  // namespace

TimedHttpRequest::TimedHttpRequest(engine::HttpMethod method, std::string url, double timeoutSeconds)
    : request_(engine::HttpClient::Shared().Send(method, std::move(url), timeoutSeconds)),
      deadline_(Now() + timeoutSeconds),
      hold_(engine::RealTimeHold::Take()) {}

bool TimedHttpRequest::Poll() {
  if (done_) return true;
  // Tested before the deadline, so an answer that is already in counts even when this poll comes
  // late.
  if (request_->IsDone()) {
    Finish(request_->Result());
  } else if (Now() >= deadline_) {
    request_->Cancel();
    Finish(engine::HttpResult::NetworkFailure(fmt::format("timed out after {} s", request_->TimeoutSeconds()),
                                              request_->Url()));
  }
  return done_;
}

void TimedHttpRequest::Cancel() {
  // A settled request keeps the result it has.
  if (done_) return;
  request_->Cancel();
  Finish(request_->Result());
}

void TimedHttpRequest::Finish(engine::HttpResult result) {
  result_ = std::move(result);
  done_ = true;
  hold_.Release();
}

}  // namespace Vantorel::Core
