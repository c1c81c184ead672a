#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
  const app::CommandLine::Result parsed = app::CommandLine::Parse(argc, argv);
  if (!parsed.run) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  if (app::GameSession::Wants(parsed.options)) return app::GameSession::Run(parsed.options);
  return app::GameRunner::Run(parsed.options);
}
