/*
 * Gives tests a bound but not yet listening TCP socket, turning a failed system call into an
 * exception that carries the errno text.
 */
#include "tests/engine/net/support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace test_support {

void ThrowSystemError(const char* what) {
  throw std::runtime_error(std::string("loopback socket: ") + what + ": " + std::strerror(errno));
}

int BindLoopbackSocket(std::uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowSystemError("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks for a free port, which getsockname reads back below.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // close() may overwrite errno, and ThrowSystemError must describe the earlier failure.
    const int saved = errno;
    close(fd);
    errno = saved;
    ThrowSystemError("bind");
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace test_support
