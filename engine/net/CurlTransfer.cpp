/*
 * Carries one request through a libcurl easy handle and turns the outcome into an HttpResult.
 * Create builds and configures the handle; during the transfer OnBody gathers the response into a
 * capped buffer; Finish or Abandon then completes the request. libcurl is given pointers to this
 * object and to its error buffer, so the object has to stay at one address, here on the heap,
 * until the handle is cleaned up.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Rounds up to whole milliseconds: 1.2345 s becomes 1235 and 0.0004 s becomes 1.
long TimeoutMilliseconds(double seconds) {
  // libcurl reads 0 as "no time-out", so a tiny time-out rounds up to 1 ms.
  return std::max(1L, static_cast<long>(std::ceil(seconds * 1000.0)));
}

}  // namespace

std::unique_ptr<CurlTransfer> CurlTransfer::Create(const CurlLibrary& curl, std::shared_ptr<HttpRequest> request) {
  CURL* easy = curl.easy_init();
  // Built even when the handle is null, so that Abandon can report through it; the destructor then
  // skips the clean-up.
  std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(curl, std::move(request), easy));
  if (!easy) {
    transfer->Abandon("could not create a libcurl handle");
    return nullptr;
  }
  if (const CURLcode code = transfer->Configure(); code != CURLE_OK) {
    transfer->Abandon("could not set up the request: " + transfer->NetworkErrorText(code));
    return nullptr;
  }
  return transfer;
}

CurlTransfer::CurlTransfer(const CurlLibrary& curl, std::shared_ptr<HttpRequest> request, CURL* easy)
    : curl_(curl), request_(std::move(request)), easy_(easy) {}

CurlTransfer::~CurlTransfer() {
  if (easy_) curl_.easy_cleanup(easy_);
}

CURLcode CurlTransfer::Configure() {
  const long timeoutMs = TimeoutMilliseconds(request_->TimeoutSeconds());
  const bool head = request_->Method() == HttpMethod::Head;
  CURLcode code = CURLE_OK;
  Set(code, CURLOPT_ERRORBUFFER, errorBuffer_);
  Set(code, CURLOPT_URL, request_->Url().c_str());
  Set(code, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have a list of their own, which keeps a followed one from leaving http and https.
  Set(code, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(code, head ? CURLOPT_NOBODY : CURLOPT_HTTPGET, 1L);
  Set(code, CURLOPT_FOLLOWLOCATION, 1L);
  Set(code, CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects);
  Set(code, CURLOPT_TIMEOUT_MS, timeoutMs);
  Set(code, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  Set(code, CURLOPT_USERAGENT, HttpClient::kUserAgent);
  // The worker is not the main thread: time-outs must not be carried by signals.
  Set(code, CURLOPT_NOSIGNAL, 1L);
  // Certificates are always checked: a captive portal must not pass for the probe site.
  Set(code, CURLOPT_SSL_VERIFYPEER, 1L);
  Set(code, CURLOPT_SSL_VERIFYHOST, 2L);
  Set(code, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  Set(code, CURLOPT_WRITEDATA, static_cast<void*>(this));
  Set(code, CURLOPT_PRIVATE, static_cast<void*>(this));
  return code;
}

// Does nothing once an option was refused, so the first error survives. easy_setopt is variadic
// and T is passed on as deduced, so numeric options must arrive as long: hence 1L and 2L.
template <typename T>
void CurlTransfer::Set(CURLcode& code, CURLoption option, T value) {
  if (code == CURLE_OK) code = curl_.easy_setopt(easy_, option, value);
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  // Subtracting avoids an overflow in the sum, and cannot drop below zero because body_ never
  // passes the limit. With 8388600 of the 8388608 bytes held, a chunk of 8 still fits and one of 9
  // ends the transfer.
  if (bytes > HttpClient::kMaxBodyBytes - transfer->body_.size()) {
    transfer->bodyTooLarge_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

void CurlTransfer::Finish(CURLcode code) {
  HttpResult result;
  curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.status);
  char* finalUrl = nullptr;
  if (curl_.easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
    result.finalUrl = finalUrl;
  }
  // A transfer that broke off midway can have a status such as 200 as well as a network error, so
  // the status alone does not prove success.
  result.networkError = code != CURLE_OK;
  result.httpError = result.status >= 400;
  if (result.networkError) {
    result.error = NetworkErrorText(code);
  } else if (result.httpError) {
    result.error = "HTTP status " + std::to_string(result.status);
  }
  // A 404 keeps its body, while a partial body from a broken transfer is left out.
  if (!result.networkError) result.body = std::move(body_);
  request_->Complete(std::move(result));
}

std::string CurlTransfer::NetworkErrorText(CURLcode code) const {
  // Tested first, because libcurl knows the refusal in OnBody only as a write error.
  if (bodyTooLarge_) {
    return "response body larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
  }
  std::string text = curl_.easy_strerror(code);
  if (errorBuffer_[0] != '\0') text += std::string(": ") + errorBuffer_;
  return text;
}

void CurlTransfer::Abandon(std::string why) {
  request_->Complete(HttpResult::NetworkFailure(std::move(why), request_->Url()));
}

}  // namespace engine
