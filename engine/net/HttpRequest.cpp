/*
 * Holds the outcome of a request and passes it from the worker to whoever polls or waits. Complete
 * and Cancel both go through Finish, where the mutex lets the first one win. done_ is the gate:
 * result_ is not touched after it turns true, so Result can hand out a reference without locking.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Head(std::string url, double timeoutSeconds) {
  return HttpClient::Shared().Head(std::move(url), timeoutSeconds);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, double timeoutSeconds) {
  return HttpClient::Shared().Get(std::move(url), timeoutSeconds);
}

HttpRequest::HttpRequest(PassKey, HttpMethod method, std::string url, double timeoutSeconds)
    : method_(method), url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

bool HttpRequest::IsDone() const { return done_.load(std::memory_order_acquire); }

const HttpResult& HttpRequest::Result() const {
  static const HttpResult pending;
  return IsDone() ? result_ : pending;
}

void HttpRequest::Cancel() {
  Finish(HttpResult::NetworkFailure("cancelled", url_), true);
}

bool HttpRequest::IsCancelled() const { return cancelled_.load(std::memory_order_acquire); }

bool HttpRequest::Wait(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // done_ turns true under this same mutex, so the notification cannot slip in between the test
  // and the sleep.
  return doneChanged_.wait_for(lock, limit, [this] { return IsDone(); });
}

bool HttpRequest::Complete(HttpResult result) { return Finish(std::move(result), false); }

bool HttpRequest::Finish(HttpResult result, bool cancelled) {
  {
    std::lock_guard lock(mutex_);
    if (IsDone()) return false;
    result_ = std::move(result);
    cancelled_.store(cancelled, std::memory_order_relaxed);
    // Stored last: a thread whose acquire load sees true also sees the result and the cancelled
    // flag written above.
    done_.store(true, std::memory_order_release);
  }
  doneChanged_.notify_all();
  return true;
}

}  // namespace engine
