#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace test_support {

// A port on 127.0.0.1 that refuses connections for as long as this lives: the socket is bound, so
// nobody else can take the port, but it never listens.
class ClosedLoopbackPort {
 public:
  ClosedLoopbackPort();  // throws std::runtime_error when the socket cannot be set up
  ~ClosedLoopbackPort();
  ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
  ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

  std::uint16_t Port() const { return port_; }
  std::string Url(std::string_view path) const;

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace test_support
