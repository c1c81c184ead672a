/*
 * Converts numbers, colours, sizes and time spans to display text, and some of them back. The
 * functions keep no state of their own; unit words come from StringUtilsTranslate on each call.
 * Text that cannot be parsed as a number throws, whereas a colour of the wrong length gives black.
 * Time spans are first split into parts by a shared helper, and doubles are clamped before they
 * become integers.
 */
#include "ui_framework/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "ui_framework/StringUtilsTranslate.h"

namespace Vantorel::Core::Ui {

namespace {

// The order must stay descending with the subtractive pairs in between, because IntToRoman takes
// the largest value that fits first.
constexpr std::pair<int, const char*> kRoman[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                  {90, "XC"},   {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                                  {5, "V"},     {4, "IV"},   {1, "I"}};

constexpr const char* kShortSuffixes[] = {"",  "K", "M", "B", "T", "q", "Q", "s", "S",
                                          "O", "N", "d", "U", "D", "!", "@", "#"};
// Must equal the number of suffixes above, as it bounds the indexing in GetShortedFromDouble.
constexpr int kSuffixCount = 17;

struct SpanParts {
  long long days, hours, minutes, seconds;
};

SpanParts PartsOf(StringUtils::TimeSpan span) {
  const long long ms = span.count();  // C++ division truncates toward zero, so every part keeps the sign
  // Each part is the remainder below the next larger unit: 90,061,000 ms gives 1 day, 25 % 24 = 1
  // hour, 1501 % 60 = 1 minute and 90,061 % 60 = 1 second.
  return {ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
}

// "{0:D2}": at least two digits, the sign in front.
std::string TwoDigits(long long value) {
  return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

// Lower case of the unit words: ASCII and Cyrillic capitals (the only cased letters among them).
std::string LowerUnit(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(std::tolower(c));
    } else if ((c == 0xD0) && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++i]);
      // The low six bits of the second byte complete the code point. D0 A0 is U+0420, which
      // becomes U+0440 and is written as D1 80, so the lead byte can change too.
      const unsigned code = 0x400u + (next & 0x3Fu);  // U+0400..U+043F
      unsigned lower = code;
      if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;
      else if (code < 0x410) lower = code + 0x50;
      out += static_cast<char>(0xC0 | (lower >> 6));
      out += static_cast<char>(0x80 | (lower & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// "{0:0.##}": at most two decimals, no trailing zeros.
std::string UpToTwoDecimals(double value) {
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  // The loop above stops at the point, so zeros of the whole part survive: "100.00" becomes "100."
  // and then "100".
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

long long TruncateToInt64(double v) {
  // Casting a double outside the range of long long is undefined, so the limit lies just below
  // 2^63. NaN passes through clamp and must be ruled out by the caller.
  constexpr double kLimit = 9.2e18;
  return static_cast<long long>(std::clamp(v, -kLimit, kLimit));
}

}  // namespace

std::string StringUtils::GroupThousands(std::string text, char separator) {
  // A leading sign is skipped and only the digit run after it is grouped, so a fraction or suffix
  // stays whole: "-1234567.5" with ',' gives "-1,234,567.5".
  const size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  size_t end = start;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // Nearest the end first, so that each insertion leaves the positions of the next ones in place.
  for (size_t p : {3u, 6u, 9u, 12u})
    if (end - start > p) text.insert(end - p, 1, separator);
  return text;
}

std::string StringUtils::GetCoordinatesXY(const glm::vec2& coord) {
  return fmt::format("x:{} y:{}", coord.x, coord.y);
}

std::string StringUtils::GetCoordinatesXYZ(const glm::vec3& coord) {
  return fmt::format("x:{} y:{} z:{}", coord.x, coord.y, coord.z);
}

// Takes each symbol as often as it fits and goes on with the remainder: 1994 gives M, CM, XC, IV.
// Zero gives an empty string.
std::string StringUtils::IntToRoman(int num) {
  if (num < 0) throw std::out_of_range("num is out of range: " + std::to_string(num));
  std::string result;
  for (const auto& [value, symbol] : kRoman) {
    for (int i = num / value; i > 0; --i) result += symbol;
    num %= value;
  }
  return result;
}

int StringUtils::GetNumberSystemValue(NumberSystem system) {
  switch (system) {
    case NumberSystem::Binary: return 2;
    case NumberSystem::Octal: return 8;
    case NumberSystem::Hexadecimal: return 16;
  }
  return 10;
}

std::string StringUtils::IntToOtherSystem(int intValue, NumberSystem system) {
  const int base = GetNumberSystemValue(system);
  // Room for the longest case, 32 binary digits. to_chars writes no terminator, so the length
  // comes from the returned pointer.
  char buffer[40];
  std::to_chars_result written = base == 10 ? std::to_chars(buffer, buffer + sizeof buffer, intValue)
                                            : std::to_chars(buffer, buffer + sizeof buffer,
                                                            static_cast<std::uint32_t>(intValue), base);
  return std::string(buffer, written.ptr);
}

int StringUtils::OtherSystemToInt(std::string_view value, NumberSystem system) {
  const int base = GetNumberSystemValue(system);
  std::string_view digits = value;
  // from_chars does not accept a 0x prefix, so it is removed first.
  if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) digits.remove_prefix(2);
  const char* end = digits.data() + digits.size();
  std::from_chars_result parsed{};
  int result = 0;
  if (base == 10) {
    parsed = std::from_chars(digits.data(), end, result);
  } else {
    std::uint32_t bits = 0;  // two's complement digits, as IntToOtherSystem writes them
    parsed = std::from_chars(digits.data(), end, bits, base);
    result = static_cast<int>(bits);
  }
  if (parsed.ec == std::errc::result_out_of_range)
    throw std::out_of_range("value is out of range: '" + std::string(value) + "'");
  // Comparing ptr with the end rejects trailing characters, which from_chars alone would leave
  // unread: "12a" in decimal throws.
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != end)
    throw std::invalid_argument("value is not a base-" + std::to_string(base) + " number: '" + std::string(value) + "'");
  return result;
}

int StringUtils::ToByte(float f) {
  if (std::isnan(f)) return 0;
  // The fraction is cut off, not rounded: 0.5 gives 127. Clamping first keeps the result within 0
  // to 255.
  return static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 255.0f);
}

std::string StringUtils::RGBToHex(const engine::Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

engine::Color StringUtils::HexToRGB(std::string_view color) {
  std::string hex;
  for (char c : color)
    if (c != '#') hex += c;
  // The short form doubles each digit: "#F80" becomes "FF8800".
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() != 6) return engine::Color::Black();
  float components[3];
  for (int i = 0; i < 3; ++i) {
    int byte = 0;
    const char* first = hex.data() + 2 * i;
    const auto parsed = std::from_chars(first, first + 2, byte, 16);
    if (parsed.ec != std::errc() || parsed.ptr != first + 2)
      throw std::invalid_argument("color is not a hex colour: '" + std::string(color) + "'");
    components[i] = static_cast<float>(byte) / 255.0f;
  }
  return {components[0], components[1], components[2], 1.0f};
}

std::string StringUtils::GetReadableSize(long long byteSize) {
  const auto units = StringUtilsTranslate::GetSizeTranslate();
  double size = static_cast<double>(byteSize);
  int index = 0;
  if (byteSize > 1023) {
    do {
      // Stops at the fifth unit, so units needs at least five entries and larger sizes just show a
      // bigger number. 1536 bytes take one step and show 1.5 with units[1].
      if (index >= 4) break;
      ++index;
      size /= 1024;
    } while (size >= 1024);
  }
  return UpToTwoDecimals(size) + " " + units[index];
}

std::string StringUtils::GetShortedFromDouble(double val, bool useRValue) {
  if (std::isnan(val)) return "0";
  int k = 0;
  double a = 1;
  while (k < 2 * kSuffixCount && val + 0.01 >= a * 1000) {  // 999.995 already counts as 1000
    ++k;
    a *= 1000;
  }
  if (k >= 2 * kSuffixCount) return "MaxNum";
  const std::string suffix = k < kSuffixCount ? kShortSuffixes[k] : std::string("#") + kShortSuffixes[k - kSuffixCount];
  const double v = val / a;
  const long long i = TruncateToInt64(v);
  const std::string whole = std::to_string(i);
  // Aims at three digits in all: 1234567 gives "1.23M" and 12345 gives "12.3K", while 123456 has
  // none left for a fraction and gives "123K".
  const int digits = 3 - static_cast<int>(whole.size());
  if (k == 0 || !useRValue || digits < 1) return whole + suffix;
  // The small nudge keeps 1.23 from showing as 1.22 when (v - i) * 100 lands a hair below 23.
  const auto f = static_cast<long long>((v - static_cast<double>(i)) * std::pow(10.0, digits) + 1e-9);
  // Padding to the number of decimals keeps leading zeros: 1050 gives "1.05K", not "1.5K".
  return whole + "." + fmt::format("{:0{}}", f, digits) + suffix;
}

std::string StringUtils::GetTimeFormated(TimeSpan span, bool cutDays, bool isFull) {
  const auto units = StringUtilsTranslate::GetTimeTranslate(isFull);
  const SpanParts parts = PartsOf(span);
  // The tests below use the absolute span, so days and hours of a negative span are not dropped.
  const SpanParts size = PartsOf(span < TimeSpan::zero() ? -span : span);
  std::string result;
  if (size.days > 0) result += cutDays ? fmt::format("{}{} ", parts.days, units[0]) : fmt::format("{}:", parts.days);
  if (size.hours > 0) result += TwoDigits(parts.hours) + ":";
  return result + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string StringUtils::GetTime(TimeSpan span, bool isFull) {
  const auto units = StringUtilsTranslate::GetTimeTranslate(isFull);
  const SpanParts parts = PartsOf(span);
  std::string result;
  const long long leading[] = {parts.days, parts.hours, parts.minutes};
  // Zero parts are left out but seconds are always written: 3,725,000 ms gives 1, 2 and 5 with
  // their units, and a zero span still shows 0 seconds.
  for (int i = 0; i < 3; ++i)
    if (leading[i] > 0) result += fmt::format("{}{} ", leading[i], LowerUnit(units[i]));
  return result + fmt::format("{}{}", parts.seconds, LowerUnit(units[3]));
}

}  // namespace Vantorel::Core::Ui
