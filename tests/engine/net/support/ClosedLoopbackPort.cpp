/*
 * Ties one bound socket to the object's lifetime; BindLoopbackSocket() also fills in port_, which
 * Url() needs to build an address.
 */
#include "tests/engine/net/support/ClosedLoopbackPort.h"

#include <unistd.h>

#include "tests/engine/net/support/LoopbackSocket.h"

namespace test_support {

ClosedLoopbackPort::ClosedLoopbackPort() { fd_ = BindLoopbackSocket(port_); }

ClosedLoopbackPort::~ClosedLoopbackPort() { close(fd_); }

std::string ClosedLoopbackPort::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace test_support
