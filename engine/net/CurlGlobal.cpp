/*
 * Loads libcurl and runs its global set-up inside one function-local static, so the first caller
 * pays for both and later callers get the stored pointer, or null if either step failed.
 */
#include "engine/net/CurlGlobal.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

CurlGlobal::CurlGlobal() {
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Get(error);
  if (!curl) {
    Log::Error("HTTP client unavailable: " + error + "; the game plays on offline");
    return;
  }
  if (const CURLcode code = curl->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    Log::Error(std::string("HTTP client unavailable: curl_global_init failed: ") + curl->easy_strerror(code));
    return;
  }
  // Set only after global_init succeeded, so the destructor never cleans up a library that was not
  // set up.
  curl_ = curl;
}

CurlGlobal::~CurlGlobal() {
  if (curl_) curl_->global_cleanup();
}

const CurlLibrary* CurlGlobal::Ensure() {
  static const CurlGlobal global;  // thread-safe initialisation
  return global.curl_;
}

}  // namespace engine
