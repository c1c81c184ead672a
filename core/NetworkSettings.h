#pragma once
#include <string>

namespace Vantorel::Core {

// How the online test is made; the application fills it from its command line.
struct NetworkSettings {
  // The root of a public site that answers HEAD with 200.
  std::string probeUrl = "https://www.google.com/";
  double timeoutSeconds = 5;
  // Treat the platform as reporting no internet at all (flight mode), whatever it says.
  bool offline = false;
};

}  // namespace Vantorel::Core
