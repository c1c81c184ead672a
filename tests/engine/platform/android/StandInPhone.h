#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {

using Sides = std::array<int, 4>;  // left, top, right, bottom

// The phone the Java stand-ins of tests/engine/platform/java play (poppuzzle.test.Screen).
struct Phone {
  int sdk = 28;
  bool attached = true;          // the decor view has its window insets
  std::optional<Sides> cutout;   // the cutout's safe insets; none: a screen without one
  const char* refuse = nullptr;  // a DisplayCutout getter that throws
};

class StandInPhone {
 public:
  static void Play(const Phone& phone);
  // The APK's assets ('/' separated paths), and a folder whose listing throws (null: none).
  static void Pack(const std::vector<std::string>& files, const char* refusedFolder = nullptr);
  // The calls that reached the stand-ins since the last take, oldest first.
  static std::vector<std::string> TakeCalls();
};

}  // namespace engine::test
