#pragma once
#include <functional>

#include "engine/core/FieldCodec.h"

namespace Vantorel::Core::Ui {

// What an animation stands for; the authored integer values follow this order.
enum class AnimType { None = 0, Normal = 1, Pressed = 2, Disable = 3, Show = 4, Hide = 5, AdsAvailable = 6, AdsNotAvailable = 7 };

// The report of an animation component: +1 when a play request arrives, -1 when what it played has
// ended. Callers that chain on the end wait for -1. May be empty.
using PlayState = std::function<void(int)>;

}  // namespace Vantorel::Core::Ui

template <>
struct engine::EnumNames<Vantorel::Core::Ui::AnimType> {
  static constexpr const char* kNames[] = {"None", "Normal", "Pressed", "Disable",
                                           "Show", "Hide",   "AdsAvailable", "AdsNotAvailable"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 8;
};
