#pragma once

namespace engine {

// libcurl's process-wide set-up: done once, by whichever thread asks first, and undone at exit after
// every client that asked has gone (each client asks in its constructor, so it is destroyed first).
class CurlGlobal {
 public:
  static bool Ensure();  // false (logged once) when libcurl could not be set up

 private:
  CurlGlobal();
  ~CurlGlobal();
  bool ok_ = false;
};

}  // namespace engine
