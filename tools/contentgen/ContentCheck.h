#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Loads the game data the way the game does and checks the progression content: every reward
// schedule (with the hall of fame on where the settings would play it so), skin, rank, colour set,
// gradient set and level (every recipe the data names, read whole though the game reads it only
// when its level comes up), each reported good or broken with the reasons.
class ContentCheck {
 public:
  struct Result {
    std::string kind;  // "schedule", "skin", "rank", "colour set", "gradient set", "level", "data"
    std::string path;
    bool ok = false;
    std::string detail;
  };

  static std::vector<Result> Run(const std::filesystem::path& assetsRoot);
};
