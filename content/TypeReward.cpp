/*
 * Converts reward kinds to and from text through one table, whose positions must match the
 * enumerators' numbers.
 */
#include "content/TypeReward.h"

#include <array>
#include <charconv>

namespace {
constexpr std::array<const char*, 6> kNames = {"Single", "Shop", "Bonus", "Colors", "HallFame", "Crystal"};
}

const char* TypeRewardName(TypeReward type) {
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<TypeReward> TypeRewardFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<TypeReward>(i);
  int value = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The number must fill the whole text and lie inside the table: "4" gives HallFame, while "4x",
  // "-1" and "6" give none.
  if (error == std::errc() && end == name.data() + name.size() && value >= 0 && value < static_cast<int>(kNames.size()))
    return static_cast<TypeReward>(value);
  return std::nullopt;
}
