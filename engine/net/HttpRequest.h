#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/HttpMethod.h"
#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient;

// One request in flight on the HTTP worker. The main loop polls IsDone() and then reads Result();
// nothing here blocks except Wait(). Dropping the last handle while in flight is safe: the worker
// keeps its own reference until the transfer ends.
class HttpRequest {
  struct PassKey {
    explicit PassKey() = default;
  };
  friend class HttpClient;

 public:
  // Sent through HttpClient::Shared(). Redirects are followed; the time-out covers the whole
  // request, redirects included.
  static std::shared_ptr<HttpRequest> Head(std::string url, double timeoutSeconds);
  static std::shared_ptr<HttpRequest> Get(std::string url, double timeoutSeconds);

  HttpRequest(PassKey, HttpMethod method, std::string url, double timeoutSeconds);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  HttpMethod Method() const { return method_; }
  const std::string& Url() const { return url_; }
  double TimeoutSeconds() const { return timeoutSeconds_; }

  bool IsDone() const;  // any thread
  // Empty until IsDone(); never changes afterwards.
  const HttpResult& Result() const;

  // Abandons the request: it is done at once with a network error "cancelled", and the worker drops
  // the transfer shortly after without reporting anything.
  void Cancel();
  bool IsCancelled() const;

  // Blocks the calling thread until done or until the limit passes; answers IsDone(). For tools and
  // tests only: the game's main loop polls instead.
  bool Wait(std::chrono::milliseconds limit) const;

  // The worker's report of the outcome. Only the first call counts (a cancelled request ignores the
  // late answer); answers whether this one did.
  bool Complete(HttpResult result);

 private:
  bool Finish(HttpResult result, bool cancelled);

  const HttpMethod method_;
  const std::string url_;
  const double timeoutSeconds_;

  mutable std::mutex mutex_;
  mutable std::condition_variable doneChanged_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
  HttpResult result_;  // written once, under mutex_, before done_ turns true
};

}  // namespace engine
