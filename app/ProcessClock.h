#pragma once

namespace app {

// How long this process has run and how much memory it has held at most, as the operating system
// counts them (from the exec, the dynamic loader included, where the system tells).
class ProcessClock {
 public:
  static double MillisecondsSinceStart();
  static long PeakResidentKilobytes();  // 0 where the system does not tell
};

}  // namespace app
