#pragma once

namespace engine {

struct CurlLibrary;

// libcurl, loaded and set up once for the process by whichever thread asks first, and its set-up
// undone at exit after every client that asked has gone (each client asks in its constructor, so it
// is destroyed first).
class CurlGlobal {
 public:
  static const CurlLibrary* Ensure();  // null (logged once) when libcurl is missing or failed to start

 private:
  CurlGlobal();
  ~CurlGlobal();
  const CurlLibrary* curl_ = nullptr;
};

}  // namespace engine
