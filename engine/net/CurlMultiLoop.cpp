/*
 * Drives the transfers of one client from a single worker thread. Submit queues a request under
 * the mutex and wakes the worker; each round of Run then adopts the queue, drops cancelled
 * transfers, lets libcurl move data, reports the finished ones and sleeps until something happens.
 * Requests end up completed on the worker, whether by a result, a libcurl failure or the
 * shut-down.
 */
#include "engine/net/CurlMultiLoop.h"

#include <chrono>

namespace engine {
namespace {

constexpr const char* kShutDown = "cancelled: the HTTP client shut down";

}  // namespace

CurlMultiLoop::CurlMultiLoop(const CurlLibrary& curl) : curl_(curl), multi_(curl.multi_init()) {
  if (multi_) worker_ = std::thread([this] { Run(); });
}

CurlMultiLoop::~CurlMultiLoop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (!multi_) return;
  // The wake-up cuts short a poll that may last 60 seconds. The clean-up has to follow the join,
  // because the worker uses the handle until Run returns.
  curl_.multi_wakeup(multi_);
  worker_.join();
  curl_.multi_cleanup(multi_);
}

bool CurlMultiLoop::Submit(std::shared_ptr<HttpRequest> request) {
  {
    std::lock_guard lock(mutex_);
    if (!multi_ || stopping_) return false;
    submitted_.push_back(std::move(request));
  }
  curl_.multi_wakeup(multi_);
  return true;
}

void CurlMultiLoop::Run() {
  while (AdoptSubmitted()) {
    DropCancelled();
    int running = 0;
    const CURLMcode code = curl_.multi_perform(multi_, &running);
    // The loop goes on after a failure: the active requests end with an error, and later ones are
    // still tried.
    if (code != CURLM_OK) AbandonAll(std::string("libcurl failed: ") + curl_.multi_strerror(code));
    CollectFinished();
    if (!WaitForActivity()) AbandonAll("libcurl could not wait for the network");
  }
  AbandonAll(kShutDown);
}

bool CurlMultiLoop::AdoptSubmitted() {
  std::vector<std::shared_ptr<HttpRequest>> submitted;
  bool stopping = false;
  {
    std::lock_guard lock(mutex_);
    // The swap keeps the lock short, so requests are completed without holding it. The flag is
    // read under the same lock: Submit refuses once it is set, so nothing can join the queue after
    // the last swap.
    submitted.swap(submitted_);
    stopping = stopping_;
  }
  for (auto& request : submitted) {
    if (stopping) {
      request->Complete(HttpResult::NetworkFailure(kShutDown, request->Url()));
    } else {
      Adopt(std::move(request));
    }
  }
  return !stopping;
}

void CurlMultiLoop::Adopt(std::shared_ptr<HttpRequest> request) {
  if (request->IsDone()) return;  // cancelled before the worker saw it
  std::unique_ptr<CurlTransfer> transfer = CurlTransfer::Create(curl_, std::move(request));
  if (!transfer) return;
  if (const CURLMcode code = curl_.multi_add_handle(multi_, transfer->Handle()); code != CURLM_OK) {
    transfer->Abandon(std::string("libcurl refused the request: ") + curl_.multi_strerror(code));
    return;
  }
  CURL* easy = transfer->Handle();
  active_.emplace(easy, std::move(transfer));
}

void CurlMultiLoop::DropCancelled() {
  // Gathered first, because Remove erases from the map being walked.
  std::vector<CURL*> cancelled;
  for (const auto& [easy, transfer] : active_) {
    if (transfer->Request().IsDone()) cancelled.push_back(easy);
  }
  for (CURL* easy : cancelled) Remove(easy);
}

void CurlMultiLoop::CollectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_.multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message dies with the handle, so both are read first.
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    auto found = active_.find(easy);
    if (found == active_.end()) continue;
    found->second->Finish(result);
    Remove(easy);
  }
}

bool CurlMultiLoop::WaitForActivity() {
  // Cancel does not wake the worker, so active transfers need the short wait for a cancellation to
  // be noticed.
  const int waitMs = active_.empty() ? kIdleWaitMs : kBusyWaitMs;
  if (curl_.multi_poll(multi_, nullptr, 0, waitMs, nullptr) == CURLM_OK) return true;
  std::this_thread::sleep_for(std::chrono::milliseconds(kBusyWaitMs));  // no busy spin on failure
  return false;
}

void CurlMultiLoop::Remove(CURL* easy) {
  // Detached before the erase, which destroys the transfer and with it the easy handle.
  curl_.multi_remove_handle(multi_, easy);
  active_.erase(easy);
}

void CurlMultiLoop::AbandonAll(const std::string& why) {
  for (auto& [easy, transfer] : active_) {
    curl_.multi_remove_handle(multi_, easy);
    transfer->Abandon(why);
  }
  active_.clear();
}

}  // namespace engine
