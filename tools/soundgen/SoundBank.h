#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/soundgen/Wave.h"

namespace soundgen {

// Every clip of the game and the sound sets they belong to: the global set and the sets of a few
// levels of their own. Each set is written as a folder of WAV files and a SoundData asset naming them.
class SoundBank {
 public:
  struct Clip {
    std::string file;  // within its set's folder
    std::function<Wave()> make;
  };
  struct Set {
    std::string folder;  // under the sounds folder; empty for the global set
    std::vector<std::pair<std::string, std::vector<Clip>>> lists;  // SoundData list field -> clips
    std::vector<std::pair<std::string, Clip>> singles;             // SoundData single-clip field -> clip
  };
  struct File {
    std::string path;  // under the sounds folder
    std::vector<std::uint8_t> bytes;
  };

  static std::vector<Set> Sets();
  // Every WAV and SoundData file, in a fixed order. `assetsPrefix` is the sounds folder's path
  // under the assets root, as the SoundData assets name their clips ("sounds").
  static std::vector<File> Render(const std::string& assetsPrefix);
};

}  // namespace soundgen
