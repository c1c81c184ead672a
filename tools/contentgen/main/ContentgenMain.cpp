// contentgen: writes the shipped progression content (make) and checks it the way the game loads
// it (check): schedules, skins, ranks, colour sets, gradient sets and every level recipe named.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "tools/contentgen/ContentCheck.h"
#include "tools/contentgen/ContentSetGenerator.h"
#include "tools/contentgen/SkinArt.h"

// Exit status 0 means the sheet was saved or no content is broken; a failed write or any broken
// asset gives 1.
int main(int argc, char** argv) {
  CLI::App app{"Progression content: write the shipped set and check it"};
  std::string assets = POP_CONTENTGEN_ASSETS_DIR;
  bool verbose = false;
  app.add_option("--assets", assets, "assets root")->capture_default_str();
  app.add_flag("-v,--verbose", verbose, "list the good assets too");
  CLI::App* make = app.add_subcommand("make", "write skins, colour sets, gradients, ranks, schedules and timings");
  app.add_subcommand("check", "load the game data and report every broken piece of content");
  std::string sheetFile;
  CLI::App* sheet = app.add_subcommand("sheet", "draw every skin texture and icon side by side into a PNG to look at");
  sheet->add_option("png", sheetFile, "the picture to write")->required();
  // Exactly one subcommand is required, so a run that is neither `sheet` nor `make` must be
  // `check`, and no pointer to that one is kept.
  app.require_subcommand(1);
  // Returns from main by itself on a bad command line or a request for help.
  CLI11_PARSE(app, argc, argv);
  engine::Log::SetMinLevel(engine::LogLevel::Off);
  if (sheet->parsed()) {
    std::string error;
    if (SkinArt::ContactSheet().SavePng(sheetFile, error)) return 0;
    std::fprintf(stderr, "contentgen sheet: %s\n", error.c_str());
    return 1;
  }
  if (make->parsed()) {
    ContentSetGenerator generator;
    // The bonus levels are read from the same root that is written to, so they have to be there
    // before `make` runs.
    generator.Generate(ContentSetGenerator::BonusLevelsIn(assets));
    std::string error;
    if (!generator.Write(assets, error)) {
      std::fprintf(stderr, "contentgen make: %s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %zu data files and %zu pictures under %s\n", generator.files.size(), generator.pictures.size(),
                assets.c_str());
  }
  // Reached by `make` as well as `check`: after writing, the set is loaded and judged, so `make`
  // also fails on broken content.
  int good = 0, broken = 0;
  for (const ContentCheck::Result& result : ContentCheck::Run(assets)) {
    if (result.ok) ++good; else ++broken;
    if (!result.ok || verbose)
      std::printf("%-7s %-12s %s  %s\n", result.ok ? "ok" : "broken", result.kind.c_str(), result.path.c_str(),
                  result.detail.c_str());
  }
  std::printf("%d content assets good, %d broken\n", good, broken);
  return broken == 0 ? 0 : 1;
}
