// levelgen: writes the shipped level recipes, pools, catalogues and bonus levels (make), and checks
// every level asset the way the game loads it (check).
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Log.h"
#include "tools/levelgen/LevelPreview.h"
#include "tools/levelgen/LevelSetGenerator.h"
#include "tools/levelgen/RecipeCheck.h"

namespace {
// The return value is the exit code of the process: one broken asset is enough for 1. Broken files
// are printed even without verbose.
int Check(const std::filesystem::path& assets, bool verbose) {
  int broken = 0, good = 0;
  for (const RecipeCheck::Result& result : RecipeCheck::Run(assets)) {
    if (result.ok) {
      ++good;
      if (verbose) std::printf("ok      %s  %s\n", result.path.c_str(), result.detail.c_str());
    } else {
      ++broken;
      std::printf("broken  %s  %s\n", result.path.c_str(), result.detail.c_str());
    }
  }
  std::printf("%d level assets good, %d broken\n", good, broken);
  return broken == 0 ? 0 : 1;
}
// Every bonus level's toy, placed, on a clear square: the cards of the album and the road show it.
int DrawIcons(const std::filesystem::path& assets) {
  namespace fs = std::filesystem;
  // With the error code a missing folder gives an empty loop rather than an exception; the drawn
  // count then stays 0 and the command ends with 1.
  std::error_code ec;
  int drawn = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(assets / "Levels/Recipes/Bonus", ec)) {
    if (entry.path().extension() != ".json") continue;
    // The stem ties recipe and picture together: the same name goes into the recipe's resource
    // path and into BonusIconPath. The recipes are read from disk, so they have to exist before
    // icons can be drawn.
    const std::string name = entry.path().stem().string();
    LevelPreview::Options options;
    options.assetsRoot = assets;
    options.recipe = "Levels/Recipes/Bonus/" + name;
    options.output = assets / LevelSetGenerator::BonusIconPath(name);
    options.icon = true;
    options.width = options.height = 256;
    fs::create_directories(options.output.parent_path(), ec);
    std::string error;
    // The first recipe that cannot be drawn ends the run with 1; pictures drawn before it stay on
    // disk.
    if (!LevelPreview::Render(options, error)) {
      std::fprintf(stderr, "levelgen icons: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    ++drawn;
  }
  std::printf("drew %d bonus level pictures\n", drawn);
  return drawn > 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Level recipes: generate the shipped set and check every level asset"};
  std::string assets;
  bool verbose = false;
  app.add_option("--assets", assets,
                 "assets root (default: $POP_ASSETS_DIR, else \"assets\" in the working directory, beside "
                 "levelgen or one level above it)");
  app.add_flag("-v,--verbose", verbose, "list the good assets too");
  CLI::App* make = app.add_subcommand("make", "write the recipes, pools, catalogues and bonus levels");
  app.add_subcommand("check", "load every level asset and report the broken ones");
  LevelPreview::Options preview;
  CLI::App* draw = app.add_subcommand("preview", "draw one recipe into a PNG");
  draw->add_option("recipe", preview.recipe,
                   "the recipe: its resource path (Levels/Recipes/Base/AppleQuarters) or its .json file")
      ->required();
  draw->add_option("png", preview.output, "the picture to write")->required();
  draw->add_flag("--placed", preview.placed, "the parts in their zones, a few bubbles popped");
  draw->add_flag("--turned", preview.turned, "the toy turned over");
  draw->add_flag("--icon", preview.icon, "the placed toy close up on a clear square, as for a card");
  CLI::App* icons = app.add_subcommand("icons", "draw the card picture of every bonus level");
  // Exactly one subcommand is accepted. That is why the branches below need no test for check: it
  // is what remains after preview, icons and make.
  app.require_subcommand(1);
  // The macro returns from main by itself on bad arguments and after --help, so the code below
  // sees only a valid command line.
  CLI11_PARSE(app, argc, argv);
  // Turns the engine's own logging off, leaving the output to the lines printed by this tool.
  engine::Log::SetMinLevel(engine::LogLevel::Off);
  // An --assets value is taken as it stands; the search runs only without one. Where it looked is
  // printed in both cases, to stderr when nothing was found.
  if (assets.empty()) {
    const engine::AssetsFolder found = engine::AssetsFolder::Find();
    std::fprintf(found.Found() ? stdout : stderr, "%s\n", found.Describe().c_str());
    if (!found.Found()) return 1;
    assets = found.Path().string();
  }
  if (draw->parsed()) {
    preview.assetsRoot = assets;
    std::string error;
    // An empty path means the recipe argument could not be resolved. The && then skips the
    // drawing, and the message below prints the reason left in error, as it does for a failed
    // Render.
    preview.recipe = LevelPreview::ResourcePathOf(assets, preview.recipe, error);
    if (!preview.recipe.empty() && LevelPreview::Render(preview, error)) return 0;
    std::fprintf(stderr, "levelgen preview: %s\n", error.c_str());
    return 1;
  }
  if (icons->parsed()) return DrawIcons(assets);
  if (make->parsed()) {
    LevelSetGenerator generator;
    const auto files = generator.Generate();
    LevelSetGenerator::Write(files, assets);
    // The skipped list belongs to the generator object, so it is read after Generate has run on
    // that same object.
    for (const std::string& why : generator.skipped)
      if (verbose) std::printf("left out  %s\n", why.c_str());
    std::printf("wrote %zu files under %s\n", files.size(), assets.c_str());
  }
  // Reached by both make and check. After make it loads what was just written along with whatever
  // else lies in the level folders, so make also ends with 1 when an asset is broken.
  return Check(assets, verbose);
}
