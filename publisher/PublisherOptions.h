#pragma once
#include <string>

#include "publisher/AdsSettings.h"
#include "publisher/PublisherSettings.h"

// What the application tells the stand-in SDK at start-up (from its command line).
struct PublisherOptions {
  // An empty data folder is the engine's persistent-data folder.
  SettingsLayers settings;
  std::string remoteUrl;  // empty: no remote settings
  double remoteTimeoutSeconds = 5;
  AdsSettings ads;
};

struct PublisherStart {
  bool ok = false;
  std::string error;  // start-up must stop (the application exits with status 2)
};
