#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Vantorel::Core::Ui {

// Unit words for sizes and durations in the device's system language (the engine's English
// language name, e.g. "French").
class StringUtilsTranslate {
 public:
  using SizeUnits = std::array<std::string, 5>;  // bytes, kilo, mega, giga, tera
  using TimeUnits = std::array<std::string, 4>;  // days, hours, minutes, seconds

  static SizeUnits GetSizeTranslate();
  static TimeUnits GetTimeTranslate(bool isFull);

  static SizeUnits GetSizeTranslate(std::string_view language);
  static TimeUnits GetTimeTranslate(std::string_view language, bool isFull);
};

}  // namespace Vantorel::Core::Ui
