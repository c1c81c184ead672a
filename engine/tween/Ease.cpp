/*
 * Maps easing curves to and from their authored names by scanning one table, so both directions
 * stay in step.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The size is explicit: raising it without adding a row leaves an empty name that maps to Linear.
constexpr std::array<std::pair<Ease, std::string_view>, 11> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::OutBack, "OutBack"},
}};

}  // namespace

std::string_view Easing::Name(Ease ease) {
  for (const auto& [value, name] : kNames)
    if (value == ease) return name;
  return "Linear";
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  // Matching is exact and case-sensitive.
  return std::nullopt;
}

}  // namespace engine
