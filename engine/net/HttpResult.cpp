/*
 * Judges success strictly, so that a 204 without any error is still not Ok, and builds failure
 * results whose status stays 0 and whose body stays empty.
 */
#include "engine/net/HttpResult.h"

namespace engine {

bool HttpResult::Ok() const { return !networkError && !httpError && status == 200; }

HttpResult HttpResult::NetworkFailure(std::string error, std::string url) {
  HttpResult result;
  result.networkError = true;
  result.error = std::move(error);
  result.finalUrl = std::move(url);
  return result;
}

}  // namespace engine
