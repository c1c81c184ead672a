#pragma once
#include <filesystem>
#include <string>

// Draws one level recipe into a PNG with the real renderer on an offscreen context: the parts in
// the tray, or placed with a few bubbles popped. For authors checking how a toy looks.
class LevelPreview {
 public:
  struct Options {
    std::filesystem::path assetsRoot;
    std::string recipe;  // resource path, e.g. "Levels/Recipes/Base/AppleQuarters"
    std::filesystem::path output;
    bool placed = false;
    bool turned = false;  // the toy turned over, as after a cleared side of a bonus level
    bool icon = false;    // the placed toy alone, close up on a clear background, for a card
    int width = 540;
    int height = 960;
  };
  // False, and why, when the recipe does not load or nothing could be drawn.
  static bool Render(const Options& options, std::string& error);
  // The resource path of a recipe given either as one ("Levels/Recipes/Base/AppleQuarters") or as its
  // file ("assets/Levels/Recipes/Base/AppleQuarters.json", relative to the working directory or
  // absolute); empty, and why, when it names no recipe file inside the assets folder.
  static std::string ResourcePathOf(const std::filesystem::path& assetsRoot, const std::string& given,
                                    std::string& error);
};
