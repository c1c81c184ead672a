#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/CurlLibrary.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// The worker thread of one HttpClient: a libcurl multi handle that carries every transfer at once,
// so a request that hangs until its time-out holds up no other.
class CurlMultiLoop {
 public:
  explicit CurlMultiLoop(const CurlLibrary& curl);  // starts the worker
  ~CurlMultiLoop();  // ends whatever is still in flight as a network error, then joins the worker
  CurlMultiLoop(const CurlMultiLoop&) = delete;
  CurlMultiLoop& operator=(const CurlMultiLoop&) = delete;

  // Any thread. False when the loop cannot take requests (libcurl failed to start, or stopping).
  bool Submit(std::shared_ptr<HttpRequest> request);

 private:
  // How long the worker sleeps with nothing to do, and at most between looks for cancelled requests.
  static constexpr int kIdleWaitMs = 60'000;
  static constexpr int kBusyWaitMs = 50;

  void Run();
  bool AdoptSubmitted();  // false once stopping
  void Adopt(std::shared_ptr<HttpRequest> request);
  void DropCancelled();
  void CollectFinished();
  bool WaitForActivity();
  void Remove(CURL* easy);
  void AbandonAll(const std::string& why);

  const CurlLibrary& curl_;
  CURLM* multi_ = nullptr;

  std::mutex mutex_;  // guards the two below
  std::vector<std::shared_ptr<HttpRequest>> submitted_;
  bool stopping_ = false;

  std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> active_;  // worker thread only
  std::thread worker_;
};

}  // namespace engine
