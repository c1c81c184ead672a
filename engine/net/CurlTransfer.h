#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// One libcurl easy handle carrying one HttpRequest. Lives on the worker thread only.
class CurlTransfer {
 public:
  // Null (and the request completed with the reason) when the handle cannot be set up.
  static std::unique_ptr<CurlTransfer> Create(const CurlLibrary& curl, std::shared_ptr<HttpRequest> request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return easy_; }
  const HttpRequest& Request() const { return *request_; }

  // Reports what libcurl ended with to the request.
  void Finish(CURLcode code);
  // Reports a network error that did not come from the transfer itself (shut-down, set-up).
  void Abandon(std::string why);

 private:
  CurlTransfer(const CurlLibrary& curl, std::shared_ptr<HttpRequest> request, CURL* easy);
  CURLcode Configure();  // the first option libcurl refused, or CURLE_OK
  template <typename T>
  void Set(CURLcode& code, CURLoption option, T value);
  std::string NetworkErrorText(CURLcode code) const;
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

  const CurlLibrary& curl_;
  std::shared_ptr<HttpRequest> request_;
  CURL* easy_;
  std::string body_;
  bool bodyTooLarge_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
