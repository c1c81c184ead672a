#pragma once
#include <functional>

#include "content/TesseraGameConfig.h"

// Where the game reads the current remote settings. The publisher layer installs its source at
// start-up; content code asks here at every decision and never keeps a copy.
class GameSettings {
 public:
  using Source = std::function<const TesseraGameConfig&()>;
  static const TesseraGameConfig& Current();  // an all-zero record while no source is installed
  static void SetSource(Source source);
};
