// soundgen: writes the game's sound clips and sound sets into a folder (assets/sounds).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavWriter.h"

// The exit code is 0 only when all files were written. The first failed write prints its error and
// ends the run with 1, leaving the files before it on disk.
int main(int argc, char** argv) {
  CLI::App app{"Writes the game's sound clips (mono 16-bit WAV) and their SoundData assets"};
  std::string out = "assets/sounds";
  std::string prefix = "sounds";
  app.add_option("--out", out, "folder to write into")->capture_default_str();
  // This path is independent of --out: writing to another folder does not change the paths that
  // Render is given.
  app.add_option("--asset-prefix", prefix, "the folder's path under the assets root, as the SoundData assets name it")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  std::size_t total = 0;
  // All files are rendered in memory before the first one is written.
  const auto files = soundgen::SoundBank::Render(prefix);
  for (const soundgen::SoundBank::File& file : files) {
    std::string error;
    if (!soundgen::WavWriter::Write(std::filesystem::path(out) / file.path, file.bytes, error)) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
    total += file.bytes.size();
  }
  std::printf("soundgen: %zu files, %zu bytes, in %s\n", files.size(), total, out.c_str());
  return 0;
}
