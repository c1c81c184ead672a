#include "core/TimedHttpRequest.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace Vantorel::Core {

namespace {
double Now() { return engine::Engine::Current().GetClock().Now(); }
}  // namespace

TimedHttpRequest::TimedHttpRequest(engine::HttpMethod method, std::string url, double timeoutSeconds)
    : request_(engine::HttpClient::Shared().Send(method, std::move(url), timeoutSeconds)),
      deadline_(Now() + timeoutSeconds) {}

bool TimedHttpRequest::Poll() {
  if (done_) return true;
  if (request_->IsDone()) {
    result_ = request_->Result();
    done_ = true;
  } else if (Now() >= deadline_) {
    request_->Cancel();
    result_ = engine::HttpResult::NetworkFailure(fmt::format("timed out after {} s", request_->TimeoutSeconds()),
                                                 request_->Url());
    done_ = true;
  }
  return done_;
}

void TimedHttpRequest::Cancel() {
  if (done_) return;
  request_->Cancel();
  result_ = request_->Result();
  done_ = true;
}

}  // namespace Vantorel::Core
