#pragma once
#include "engine/core/FieldCodec.h"

namespace engine::ui {

// Where content sits in its box; the authored integer values follow this order.
enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
inline float AlignmentFromTop(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::Alignment> {
  static constexpr const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 9;
};
