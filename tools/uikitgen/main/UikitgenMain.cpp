/*
 * Command-line front end that draws the kit, saves each image under the output folder and stops
 * with exit code 1 at the first failed save.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/uikitgen/UiKit.h"

// Writes the UI kit's images: uikitgen --out assets/ui
int main(int argc, char** argv) {
  CLI::App cli("Draws the UI kit (cards, pill buttons, bars, icons) as PNG files.", "uikitgen");
  std::string out, sheet;
  cli.add_option("--out", out, "folder to write the images into")->required();
  cli.add_option("--sheet", sheet, "also write every image side by side over a dark ground, to look at");
  CLI11_PARSE(cli, argc, argv);
  // Missing parent folders are created as well, and an existing folder is no error.
  std::filesystem::create_directories(out);
  for (const uikit::KitImage& item : uikit::MakeUiKit()) {
    std::string error;
    if (!item.image.SavePng(std::filesystem::path(out) / item.file, error)) {
      std::fprintf(stderr, "uikitgen: %s\n", error.c_str());
      return 1;
    }
  }
  std::string error;
  // The kit is drawn again for the sheet, which is saved at its own path, not under --out.
  if (!sheet.empty() && !uikit::ContactSheet(uikit::MakeUiKit()).SavePng(sheet, error)) {
    std::fprintf(stderr, "uikitgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
