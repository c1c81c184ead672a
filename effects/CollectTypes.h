/*
 * Defines the small value types that flight configs and items share, and teaches the field reader
 * how they are written in files: enums by name, ranges as a pair of numbers.
 */
#pragma once
#include "engine/core/FieldCodec.h"

namespace Vantorel::Core::Effects::CollectEffect {

enum class CollectTypeItem { World = 0, Ui = 1 };
enum class CollectTypeFly { WorldToWorld = 0, UiToUi = 1, WorldToUi = 2 };
// The side a world item's path bends to, along the camera's axes.
enum class PathDirection { Left = 0, Right, LeftAndRight, Up, Down, UpAndDown, Forward, Back, ForwardAndBack };

// A range drawn uniformly, both ends included.
struct MinMaxValue {
  float m_minValue = 0;
  float m_maxValue = 0;
};

}  // namespace Vantorel::Core::Effects::CollectEffect

// The names stand in the order of the enumerators, World at 0 and Ui at 1.
template <>
struct engine::EnumNames<Vantorel::Core::Effects::CollectEffect::CollectTypeItem> {
  static constexpr const char* const values[] = {"World", "Ui"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

// A new direction needs its name at the same position here and a higher count.
template <>
struct engine::EnumNames<Vantorel::Core::Effects::CollectEffect::PathDirection> {
  static constexpr const char* const values[] = {"Left", "Right", "LeftAndRight", "Up", "Down", "UpAndDown",
                                                 "Forward", "Back", "ForwardAndBack"};
  static constexpr const char* const* names = values;
  static constexpr int count = 9;
};

// [min, max] in a file.
template <>
struct engine::FieldCodec<Vantorel::Core::Effects::CollectEffect::MinMaxValue> {
  static std::string TypeName() { return "range"; }
  static void Read(const FieldReader& fields, std::string_view name,
                   Vantorel::Core::Effects::CollectEffect::MinMaxValue& out, ObjectReadContext&) {
    // Starts from the current values, and a field that is absent leaves them as they were, so the
    // member defaults survive. Equal ends pass the check: [1, 1] always draws 1.
    glm::vec2 range(out.m_minValue, out.m_maxValue);
    if (!fields.Read(name, range)) return;
    if (range.x > range.y) fields.Fail(name, "must be [min, max] with min <= max");
    out.m_minValue = range.x;
    out.m_maxValue = range.y;
  }
};
