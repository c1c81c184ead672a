#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace Vantorel::Core::Ui {

// Display formatting of numbers, colours, coordinates, sizes and durations.
class StringUtils {
 public:
  enum class NumberSystem { Binary = 0, Octal = 1, Hexadecimal = 2 };
  // A signed duration; its days, hours, minutes and seconds parts all carry its sign.
  using TimeSpan = std::chrono::milliseconds;

  // Thousands separators in the integer digits (at most four), the sign and any fraction untouched.
  template <class T>
  static std::string ToStringWithComma(const T& value) {
    return GroupThousands(fmt::format("{}", value), ',');
  }
  template <class T>
  static std::string ToStringWithDot(const T& value) {
    return GroupThousands(fmt::format("{}", value), '.');
  }

  static std::string GetCoordinatesXY(const glm::vec2& coord);
  static std::string GetCoordinatesXYZ(const glm::vec3& coord);

  // std::out_of_range naming `num` when it is negative.
  static std::string IntToRoman(int num);
  // Negative values are written as their 32-bit two's complement in bases 2, 8 and 16.
  static std::string IntToOtherSystem(int intValue, NumberSystem system);
  // std::invalid_argument when `value` is not a number of that base, std::out_of_range when it
  // does not fit 32 bits.
  static int OtherSystemToInt(std::string_view value, NumberSystem system);

  // Two upper-case hex digits for each of red, green and blue; alpha is ignored.
  static std::string RGBToHex(const engine::Color& color);
  // "#" signs are dropped; 3 or 6 hex digits; any other length is black. Alpha is always 1.
  // std::invalid_argument naming the text when a digit is not hexadecimal.
  static engine::Color HexToRGB(std::string_view color);

  static std::string GetReadableSize(long long byteSize);
  static std::string GetShortedFromDouble(double val, bool useRValue);
  static std::string GetTimeFormated(TimeSpan span, bool cutDays, bool isFull);
  static std::string GetTime(TimeSpan span, bool isFull);

 private:
  static std::string GroupThousands(std::string text, char separator);
  static int GetNumberSystemValue(NumberSystem system);
  static int ToByte(float f);
};

}  // namespace Vantorel::Core::Ui
