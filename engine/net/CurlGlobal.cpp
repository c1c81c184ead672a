#include "engine/net/CurlGlobal.h"

#include <curl/curl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

CurlGlobal::CurlGlobal() {
  const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  ok_ = code == CURLE_OK;
  if (!ok_) {
    Log::Error(std::string("HTTP client unavailable: curl_global_init failed: ") + curl_easy_strerror(code));
  }
}

CurlGlobal::~CurlGlobal() {
  if (ok_) curl_global_cleanup();
}

bool CurlGlobal::Ensure() {
  static const CurlGlobal global;  // thread-safe initialisation
  return global.ok_;
}

}  // namespace engine
