#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpMethod.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class CurlMultiLoop;

// Sends HTTP requests on a worker thread of its own. Requests speak only http and https and always
// check certificates. Destroying the client ends whatever is still in flight as a network error and
// joins its worker.
class HttpClient {
 public:
  static constexpr double kMaxTimeoutSeconds = 86'400;
  static constexpr long kMaxRedirects = 10;
  static constexpr const char* kUserAgent = "PopPuzzle/0.1";
  // A larger body is refused (network error) rather than held in memory.
  static constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client behind HttpRequest::Head and Get; it lives until the program exits.
  static HttpClient& Shared();

  std::shared_ptr<HttpRequest> Head(std::string url, double timeoutSeconds);
  std::shared_ptr<HttpRequest> Get(std::string url, double timeoutSeconds);
  // Never null. A time-out outside (0, kMaxTimeoutSeconds] is refused with a logged warning: the
  // request comes back done, with a network error.
  std::shared_ptr<HttpRequest> Send(HttpMethod method, std::string url, double timeoutSeconds);

 private:
  std::unique_ptr<CurlMultiLoop> loop_;  // null when libcurl could not be set up
};

}  // namespace engine
