#pragma once
#include "app/AppOptions.h"
#include "core/NetworkSettings.h"

namespace app {

// A play session of the game itself: the publisher SDK and the managers start, the loading scene
// waits for the SDK and brings in the game scene (camera, game manager, level manager, player
// controller, and the game panel that moves from level to level), with the bot on top for
// --autoplay N and a bonus level first for --bonus N.
class GameSession {
 public:
  // The process exit status: 0 on success; 1 when the platform could not be opened, a level was
  // given up or the summary could not be written; 2 when the settings or the bonus level asked for
  // cannot be used.
  static int Run(const AppOptions& options);

  // How the game's network check is made: the --probe-url address when given, and no request at
  // all with --offline.
  static Vantorel::Core::NetworkSettings NetworkSettingsFor(const AppOptions& options);
};

}  // namespace app
