#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app {

// Reads the game's command line. --help and --version answer with text and exit status 0; an
// unknown option or a malformed value answers with the reason, the usage and exit status 2.
class CommandLine {
 public:
  struct Result {
    bool run = false;      // false: print the output and exit with exitCode
    int exitCode = 0;
    std::string output;    // for stdout when exitCode is 0, else for stderr
    AppOptions options;
  };

  static Result Parse(int argc, const char* const* argv);
  static Result Parse(const std::vector<std::string>& args);  // without the program name
  static std::string Version();
};

}  // namespace app
