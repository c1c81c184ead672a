#pragma once
#include <optional>
#include <string_view>

// The kinds of reward a schedule entry gives between levels.
enum class TypeReward { Single = 0, Shop = 1, Bonus = 2, Colors = 3, HallFame = 4, Crystal = 5 };

// "Single", "Shop", ...; "Unknown" for a value outside the enumeration.
const char* TypeRewardName(TypeReward type);
// The value named, by name or by its number; none for anything else.
std::optional<TypeReward> TypeRewardFromName(std::string_view name);
