#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/core/SharedLibrary.h"

namespace engine {

// The libcurl functions the HTTP client calls, each under its name without "curl_".
#define POP_CURL_FUNCTIONS(X)                   \
  X(global_init, curl_global_init)              \
  X(global_cleanup, curl_global_cleanup)        \
  X(easy_init, curl_easy_init)                  \
  X(easy_cleanup, curl_easy_cleanup)            \
  X(easy_setopt, curl_easy_setopt)              \
  X(easy_getinfo, curl_easy_getinfo)            \
  X(easy_strerror, curl_easy_strerror)          \
  X(multi_init, curl_multi_init)                \
  X(multi_cleanup, curl_multi_cleanup)          \
  X(multi_add_handle, curl_multi_add_handle)    \
  X(multi_remove_handle, curl_multi_remove_handle) \
  X(multi_perform, curl_multi_perform)          \
  X(multi_poll, curl_multi_poll)                \
  X(multi_wakeup, curl_multi_wakeup)            \
  X(multi_info_read, curl_multi_info_read)      \
  X(multi_strerror, curl_multi_strerror)

// libcurl, loaded when the first HTTP client is made: a run that sends no request (headless, the
// bot, the first level) never loads it and the TLS, Kerberos and LDAP libraries it brings. The
// phones link it.
struct CurlLibrary {
#define POP_CURL_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
  POP_CURL_FUNCTIONS(POP_CURL_MEMBER)
#undef POP_CURL_MEMBER

  static constexpr const char* kSoname = "libcurl.so.4";

  // The process's libcurl, loaded on the first call and kept to the end; null, with the reason
  // in `error`, when it is not installed.
  static const CurlLibrary* Get(std::string& error);
  // A library under `soname` taken for libcurl; null, with the reason, when it is missing or lacks
  // one of the functions.
  static std::unique_ptr<CurlLibrary> Load(const std::string& soname, std::string& error);

 private:
  std::unique_ptr<SharedLibrary> library_;
};

}  // namespace engine
