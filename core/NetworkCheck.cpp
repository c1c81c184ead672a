/*
 * Holds the answer of one online test and the callbacks waiting for it. A check is either born
 * answered or wraps a timed request that Poll() advances until Finish() stores the answer.
 */
#include "core/NetworkCheck.h"

namespace Vantorel::Core {

std::shared_ptr<NetworkCheck> NetworkCheck::Answered(bool online) {
  auto check = std::make_shared<NetworkCheck>();
  check->result_ = online;
  return check;
}

std::shared_ptr<NetworkCheck> NetworkCheck::Probe(std::string url, double timeoutSeconds) {
  auto check = std::make_shared<NetworkCheck>();
  check->request_.emplace(engine::HttpMethod::Head, std::move(url), timeoutSeconds);
  return check;
}

void NetworkCheck::OnDone(std::function<void(bool)> callback) {
  if (IsDone())
    callback(Result());
  else
    callbacks_.push_back(std::move(callback));
}

std::shared_ptr<engine::HttpRequest> NetworkCheck::Request() const {
  return request_ ? request_->Request() : nullptr;
}

bool NetworkCheck::Poll() {
  if (IsDone()) return true;
  // Only Probe() hands out an unanswered check, so request_ is set here.
  if (!request_->Poll()) return false;
  // Offline unless the final answer, after redirects, is a 200 without any error.
  Finish(request_->Result().Ok());
  return true;
}

void NetworkCheck::Finish(bool online) {
  // The answer is stored before the callbacks run, so an OnDone() made inside one is served at
  // once instead of being queued.
  result_ = online;
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) callback(online);
}

}  // namespace Vantorel::Core
