#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace app::test {

// Runs the real game binary, as a player would start it, and gives its exit status and output.
struct RunResult {
  int status = -1;
  std::string output;
};

inline RunResult RunGame(const std::string& prefix, const std::string& arguments) {
  // The sanitizers' leak check would report the GL driver's own allocations, which are not ours.
  const std::string command = prefix + " env ASAN_OPTIONS=detect_leaks=0 " + POP_GAME_BINARY + " " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

inline bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// A fresh folder per test for the game's data and whatever it writes. The process id keeps two
// builds that run the same test at once on one machine out of each other's way.
class GameProcessTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pop-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                               std::to_string(getpid()));
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string DataDir() const { return " --data-dir " + (dir / "data").string(); }
};

}  // namespace app::test
