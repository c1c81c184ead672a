#pragma once
#include <string>

namespace engine {

// What came back from one HTTP request, after redirects were followed.
struct HttpResult {
  bool networkError = false;  // no usable answer: could not connect, DNS, time-out, cancelled, bad URL
  bool httpError = false;     // the final answer had a status of 400 or more
  long status = 0;            // status of the final answer; 0 when none arrived
  std::string error;          // why, when either error is set
  std::string body;           // GET only
  std::string finalUrl;       // where the redirects ended

  bool Ok() const;  // no error and status 200

  // No answer at all, for the reason given.
  static HttpResult NetworkFailure(std::string error, std::string url);
};

}  // namespace engine
