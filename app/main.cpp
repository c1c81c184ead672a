#include <cstdio>

// On the phones SDL starts the app and calls the game's main, renamed SDL_main by this header.
#if defined(__ANDROID__) || defined(__IPHONEOS__)
#include <SDL_main.h>
#endif

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
  const app::CommandLine::Result parsed = app::CommandLine::Parse(argc, argv);
  if (!parsed.run) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  // the showcase is a developer scene of the engine; every other run plays the game
  if (parsed.options.showcase) return app::GameRunner::Run(parsed.options);
  return app::GameSession::Run(parsed.options);
}
