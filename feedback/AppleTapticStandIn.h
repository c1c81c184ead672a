#pragma once
#include <string>
#include <vector>

namespace Tremolux {

// Off iOS the native taptic functions land here: each call is recorded
// ("tapticImpact(3)") and logged at info level, and support is whatever was set (off at start).
class AppleTapticStandIn {
 public:
  static const std::vector<std::string>& Calls();
  static void SetSupported(bool supported);
  static bool Supported();
  static void Reset();  // no calls, unsupported
  static void Record(std::string call);
};

}  // namespace Tremolux
