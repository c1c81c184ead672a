/*
 * Turns a method, URL and time-out into an HttpRequest and hands it to the worker loop. Send
 * checks the time-out and then submits; a refusal completes the request on the spot, so callers
 * learn the outcome in the same way whether or not anything was sent.
 */
#include "engine/net/HttpClient.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/net/CurlGlobal.h"
#include "engine/net/CurlMultiLoop.h"

namespace engine {
namespace {

// NaN fails the comparison and is refused as well.
bool IsValidTimeout(double seconds) { return seconds > 0.0 && seconds <= HttpClient::kMaxTimeoutSeconds; }

std::string BadTimeoutText(double seconds) {
  char text[128];
  std::snprintf(text, sizeof text, "invalid time-out %g s (must be above 0 and at most %g s)", seconds,
                HttpClient::kMaxTimeoutSeconds);
  return text;
}

void Refuse(HttpRequest& request, std::string why) {
  request.Complete(HttpResult::NetworkFailure(std::move(why), request.Url()));
}

}  // namespace

HttpClient::HttpClient() {
  if (const CurlLibrary* curl = CurlGlobal::Ensure()) loop_ = std::make_unique<CurlMultiLoop>(*curl);
}

// Defined here because destroying loop_ needs the complete CurlMultiLoop, which the header only
// declares.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

std::shared_ptr<HttpRequest> HttpClient::Head(std::string url, double timeoutSeconds) {
  return Send(HttpMethod::Head, std::move(url), timeoutSeconds);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, double timeoutSeconds) {
  return Send(HttpMethod::Get, std::move(url), timeoutSeconds);
}

std::shared_ptr<HttpRequest> HttpClient::Send(HttpMethod method, std::string url, double timeoutSeconds) {
  auto request =
      std::make_shared<HttpRequest>(HttpRequest::PassKey{}, method, std::move(url), timeoutSeconds);
  if (!IsValidTimeout(timeoutSeconds)) {
    Log::Warning("HTTP request to " + request->Url() + " not sent: " + BadTimeoutText(timeoutSeconds));
    Refuse(*request, BadTimeoutText(timeoutSeconds));
  } else if (!loop_ || !loop_->Submit(request)) {
    Refuse(*request, "HTTP client unavailable");
  }
  // The worker shares this request and may have completed it before the caller gets it.
  return request;
}

}  // namespace engine
