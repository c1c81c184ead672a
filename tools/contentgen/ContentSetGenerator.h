#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

// Writes the shipped progression content: the skin textures, icons and assets with both
// collections, the colour sets, the bonus and colour pools, a gradient set per bonus level, the
// hall-of-fame items with their ranks and badges, the six reward schedules and the UI timings.
// The same bonus levels always give the same files.
class ContentSetGenerator {
 public:
  struct File {
    std::string path;  // resource path under the assets root, without ".json"
    nlohmann::json document;
  };
  struct Picture {
    std::string path;  // file path under the assets root, with ".png"
    engine::Image image;
  };
  // One reward schedule as the data manager names it.
  struct Schedule {
    std::string asset;
    int version;
    bool hallFame;
  };

  static const std::vector<Schedule>& Schedules();
  static const std::vector<std::string>& RankNames();

  // `bonusLevels` are the names of the bonus level assets under "Levels/Bonus", in path order.
  void Generate(const std::vector<std::string>& bonusLevels);
  // The names of the bonus level assets the assets root holds, in path order.
  static std::vector<std::string> BonusLevelsIn(const std::filesystem::path& assetsRoot);
  // Writes every file; false, with the reason, when one cannot be written.
  bool Write(const std::filesystem::path& assetsRoot, std::string& error) const;

  std::vector<File> files;
  std::vector<Picture> pictures;

 private:
  void Skins();
  void ColourSets();
  void Gradients(const std::vector<std::string>& bonusLevels);
  void HallOfFame(const std::vector<std::string>& bonusLevels);
  void RewardSchedules(const std::vector<std::string>& bonusLevels);
  nlohmann::json ScheduleJson(const Schedule& schedule) const;
  void UiConfig();

  size_t simpleCount_ = 0;
};
