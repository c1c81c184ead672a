/*
 * Provides a saved object and a filled instance of it for checking binary serialization. No field
 * names are passed to the writer or reader, so Write and Read must go through the fields in the
 * same order. Progress hands over its rewards as a vector, and Reward brings its own matching pair
 * of methods.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

// A saved object with a field of every kind the binary format holds, shared by the serializer's
// tests and its fuzzer.
namespace engine::test {

enum class Tier : std::uint8_t { Bronze = 1, Gold = 3 };

struct Reward {
  std::int32_t id = 0;
  std::string skin;
  bool operator==(const Reward&) const = default;
  void Write(BinaryWriter& writer) const {
    writer.Write(id);
    writer.Write(skin);
  }
  void Read(BinaryReader& reader) {
    reader.Read(id);
    reader.Read(skin);
  }
};

struct Progress {
  static constexpr std::string_view kSerialTypeName = "Progress";
  std::int32_t level = 1;
  std::int64_t pops = 0;
  float volume = 0.5f;
  double played = 0;
  bool sound = true;
  Tier tier = Tier::Bronze;
  std::string name;
  std::vector<std::int32_t> scores;
  std::vector<std::string> tags;
  std::vector<Reward> rewards;
  bool operator==(const Progress&) const = default;

  void Write(BinaryWriter& writer) const {
    writer.Write(level);
    writer.Write(pops);
    writer.Write(volume);
    writer.Write(played);
    writer.Write(sound);
    writer.Write(tier);
    writer.Write(name);
    writer.Write(scores);
    writer.Write(tags);
    writer.Write(rewards);
  }
  void Read(BinaryReader& reader) {
    reader.Read(level);
    reader.Read(pops);
    reader.Read(volume);
    reader.Read(played);
    reader.Read(sound);
    reader.Read(tier);
    reader.Read(name);
    reader.Read(scores);
    reader.Read(tags);
    reader.Read(rewards);
  }
};

inline Progress Sample() {
  Progress p;
  p.level = 42;
  // Needs more than 32 bits, so a count cut to 32 bits would not compare equal.
  p.pops = -(std::int64_t{1} << 40);
  p.volume = 0.1f;
  p.played = 1.0 / 3.0;
  p.sound = false;
  p.tier = Tier::Gold;
  // The length is given because the text holds a zero byte, where a plain literal would end: 9
  // bytes up to the space and 4 for the emoji make 13.
  p.name = std::string("Pop\0Star \xF0\x9F\x8E\x88", 13);
  p.scores = {0, -1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
  // Covers an empty string and one whose length, 300, does not fit in a single byte.
  p.tags = {"", "jelly", std::string(300, 'x')};
  p.rewards = {{1, "red"}, {2, ""}};
  return p;
}

}  // namespace engine::test
