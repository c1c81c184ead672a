/*
 * Fills a table of libcurl function pointers from one macro list, either with the addresses of
 * linked functions or by looking each name up in a shared library opened at run time.
 */
#include "engine/net/CurlLibrary.h"

namespace engine {

std::unique_ptr<CurlLibrary> CurlLibrary::Load(const std::string& soname, std::string& error) {
  auto curl = std::make_unique<CurlLibrary>();
#if defined(POP_CURL_LINKED)
  (void)soname;
  (void)error;
#define POP_CURL_BIND(member, symbol) curl->member = &::symbol;
#else
  curl->library_ = SharedLibrary::Open(soname, error);
  if (!curl->library_) return nullptr;
// One missing symbol gives up the half-filled table, so no caller sees a null member.
#define POP_CURL_BIND(member, symbol) \
  if (!curl->library_->Find(#symbol, curl->member, error)) return nullptr;
#endif
  POP_CURL_FUNCTIONS(POP_CURL_BIND)
#undef POP_CURL_BIND
  return curl;
}

const CurlLibrary* CurlLibrary::Get(std::string& error) { return SharedLibrary::LoadOnce<CurlLibrary>(error); }

}  // namespace engine
