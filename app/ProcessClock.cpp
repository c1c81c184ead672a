#include "app/ProcessClock.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

namespace app {
namespace {

// The earliest moment this program itself sees: static initialisation, before main.
const std::chrono::steady_clock::time_point kStaticStart = std::chrono::steady_clock::now();

#if defined(__linux__)
// Milliseconds since boot at which the process started (field 22 of /proc/self/stat, in clock
// ticks); negative when it cannot be read.
double StartSinceBootMs() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) return std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return -1;
}
#endif

}  // namespace

double ProcessClock::MillisecondsSinceStart() {
#if defined(__linux__)
  timespec now{};
  const double start = StartSinceBootMs();
  if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // the start is known to a clock tick only; never report less than this program has seen itself
    const double seen = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStaticStart).count();
    return nowMs - start > seen ? nowMs - start : seen;
  }
#endif
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStaticStart).count();
}

long ProcessClock::PeakResidentKilobytes() {
#if defined(__linux__)
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_maxrss;  // kilobytes on Linux
#endif
  return 0;
}

}  // namespace app
