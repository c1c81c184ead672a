#pragma once
#include <cstdint>

namespace test_support {

// A TCP socket bound to 127.0.0.1 on a port the kernel picks; its port is stored in `port`.
// Throws std::runtime_error naming the call that failed.
int BindLoopbackSocket(std::uint16_t& port);

[[noreturn]] void ThrowSystemError(const char* what);

}  // namespace test_support
