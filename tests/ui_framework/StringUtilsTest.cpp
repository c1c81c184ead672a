/*
 * Pins the exact text that StringUtils produces for numbers, colours, sizes and durations, and the
 * unit words that StringUtilsTranslate supplies for them. Most tests walk a table of inputs and
 * expected strings, printing the input when a row fails. Sizes and durations depend on the system
 * language, so those tests swap the engine's app facts between calls and expect the next call to
 * follow.
 */
#include "ui_framework/StringUtils.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "ui_framework/StringUtilsTranslate.h"

namespace {

using namespace std::chrono_literals;
using Vantorel::Core::Ui::StringUtils;
using Vantorel::Core::Ui::StringUtilsTranslate;
using System = StringUtils::NumberSystem;

// An engine whose system language the test chooses.
class StringUtilsTest : public testing::Test {
 protected:
  // Replaces the whole facts object of the running engine, so a test can change language several
  // times and each later call sees the newest one.
  void SetLanguage(const char* language) {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->language = language;
    engine_.SetAppFacts(std::move(facts));
  }
  engine::Engine engine_;
};

// Groups are counted from the right and the minus sign is not a digit, so -123 gets no separator.
// The sixteen-digit row receives four separators, which leaves four digits in its leading group.
TEST_F(StringUtilsTest, ThousandsSeparators) {
  const struct {
    long long value;
    const char* comma;
  } cases[] = {{0, "0"},
               {123, "123"},
               {1234, "1,234"},
               {1234567, "1,234,567"},
               {-1234567, "-1,234,567"},
               {-123, "-123"},
               {1234567890123, "1,234,567,890,123"},
               {1234567890123456, "1234,567,890,123,456"}};
  for (const auto& c : cases) EXPECT_EQ(StringUtils::ToStringWithComma(c.value), c.comma) << c.value;
  EXPECT_EQ(StringUtils::ToStringWithDot(1234567), "1.234.567");
  // Only the whole part is grouped; the fraction follows its point unchanged.
  EXPECT_EQ(StringUtils::ToStringWithComma(1234.5), "1,234.5");
}

TEST_F(StringUtilsTest, Coordinates) {
  EXPECT_EQ(StringUtils::GetCoordinatesXY({1.5f, -2.0f}), "x:1.5 y:-2");
  EXPECT_EQ(StringUtils::GetCoordinatesXYZ({0.25f, 3.0f, 10.0f}), "x:0.25 y:3 z:10");
}

// Zero has no Roman form and gives an empty string, while a negative value is refused with an
// exception.
TEST_F(StringUtilsTest, RomanNumerals) {
  const struct {
    int value;
    const char* roman;
  } cases[] = {{0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
  for (const auto& c : cases) EXPECT_EQ(StringUtils::IntToRoman(c.value), c.roman) << c.value;
  EXPECT_THROW(StringUtils::IntToRoman(-1), std::out_of_range);
}

// Each row is read in both directions. Negative values are written as their 32-bit two's
// complement pattern, so -1 becomes eight f digits and reads back as -1. A system outside the
// enum's named values, here 7, is treated as plain decimal with a sign.
TEST_F(StringUtilsTest, NumberSystemsRoundTrip) {
  const struct {
    int value;
    System system;
    const char* text;
  } cases[] = {{10, System::Binary, "1010"},
               {8, System::Octal, "10"},
               {255, System::Hexadecimal, "ff"},
               {-1, System::Hexadecimal, "ffffffff"},
               {-2, System::Binary, "11111111111111111111111111111110"},
               {-42, static_cast<System>(7), "-42"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StringUtils::IntToOtherSystem(c.value, c.system), c.text) << c.value;
    EXPECT_EQ(StringUtils::OtherSystemToInt(c.text, c.system), c.value) << c.text;
  }
  EXPECT_EQ(StringUtils::OtherSystemToInt("0xFF", System::Hexadecimal), 255);
  EXPECT_THROW(StringUtils::OtherSystemToInt("102", System::Binary), std::invalid_argument);
  EXPECT_THROW(StringUtils::OtherSystemToInt("", System::Octal), std::invalid_argument);
  // Nine hexadecimal digits make 2^32, one more than 32 bits can hold, whereas ffffffff still fits
  // and means -1.
  EXPECT_THROW(StringUtils::OtherSystemToInt("100000000", System::Hexadecimal), std::out_of_range);
}

TEST_F(StringUtilsTest, Colours) {
  // Channels are cut, not rounded: 0.5 * 255 is 127.5, which gives 127 or 7F. Alpha does not
  // appear in the text.
  EXPECT_EQ(StringUtils::RGBToHex({1, 0.5f, 0, 0.3f}), "FF7F00");
  // Channels are clamped before conversion, so 2 becomes FF and -1 becomes 00; NaN also ends up as
  // 00.
  EXPECT_EQ(StringUtils::RGBToHex({2, -1, std::nanf(""), 1}), "FF0000");
  // Leading hash signs are dropped, even two of them. Three digits are a short form in which each
  // digit is doubled, so the A of F0A is AA, or 170. A text of any other unsupported length, such
  // as five digits or none, gives opaque black instead of an exception.
  const struct {
    const char* text;
    engine::Color color;
  } cases[] = {{"#FFFFFF", {1, 1, 1, 1}},
               {"F0A", {1, 0, 170 / 255.0f, 1}},
               {"##00ff00", {0, 1, 0, 1}},
               {"12345", {0, 0, 0, 1}},
               {"", {0, 0, 0, 1}}};
  for (const auto& c : cases) EXPECT_EQ(StringUtils::HexToRGB(c.text), c.color) << c.text;
  // With a valid length, a character that is not a hexadecimal digit throws. The plus sign is
  // tested separately because common number parsers would accept it as a sign.
  EXPECT_THROW(StringUtils::HexToRGB("GG0000"), std::invalid_argument);
  EXPECT_THROW(StringUtils::HexToRGB("+10000"), std::invalid_argument);
}

// Units step by 1024 and at most two decimals are kept, without trailing zeros: 1000000 / 1024 is
// 976.5625, shown as 976.56 KB. TB is the largest unit, so 5000 TB is not scaled further, and a
// negative count stays in bytes.
TEST_F(StringUtilsTest, ReadableSizes) {
  const struct {
    long long bytes;
    const char* text;
  } cases[] = {{0, "0 B"},          {1023, "1023 B"},          {1024, "1 KB"},
               {1536, "1.5 KB"},    {1048576, "1 MB"},          {1024LL * 1023, "1023 KB"},
               {1000000, "976.56 KB"}, {5000LL << 40, "5000 TB"}, {-5, "-5 B"}};
  for (const auto& c : cases) EXPECT_EQ(StringUtils::GetReadableSize(c.bytes), c.text) << c.bytes;
  SetLanguage("French");
  EXPECT_EQ(StringUtils::GetReadableSize(2048), "2 Ko");
  SetLanguage("Ukrainian");
  EXPECT_EQ(StringUtils::GetReadableSize(3LL << 40), "3 ТБ");
}

// Three significant digits are kept and the rest is cut: 12345678 gives 12.3M and 1005 gives
// 1.00K. 999.995 already counts as thousands, so it reads 0.99K. With useRValue false the fraction
// is dropped altogether.
TEST_F(StringUtilsTest, ShortNumbers) {
  const struct {
    double value;
    bool useRValue;
    const char* text;
  } cases[] = {{1234, true, "1.23K"},       {1000, true, "1.00K"},  {12345678, true, "12.3M"},
               {123456, true, "123K"},      {999.995, true, "0.99K"}, {12, true, "12"},
               {1234, false, "1K"},         {1230, true, "1.23K"},  {1005, true, "1.00K"},
               {2.5e9, true, "2.50B"},      {-5, true, "-5"},        {0, true, "0"}};
  for (const auto& c : cases) EXPECT_EQ(StringUtils::GetShortedFromDouble(c.value, c.useRValue), c.text) << c.value;
  // The single-character suffixes end with # at 1000^17. At 1000^18 a second round begins, with #
  // put before K, and by 1000^34 the suffixes have run out and MaxNum is returned, as for
  // infinity.
  EXPECT_EQ(StringUtils::GetShortedFromDouble(std::pow(1000.0, 17), true), "1.00#");
  EXPECT_EQ(StringUtils::GetShortedFromDouble(std::pow(1000.0, 18) * 2, false), "2#K");
  EXPECT_EQ(StringUtils::GetShortedFromDouble(std::pow(1000.0, 34), true), "MaxNum");
  EXPECT_EQ(StringUtils::GetShortedFromDouble(INFINITY, true), "MaxNum");
}

// The first flag chooses between a day mark and a plain colon after the days, the second spells
// the day word out. Hours are left out when both days and hours are zero, as in 05:07. A negative
// duration carries the sign on each non-zero field.
TEST_F(StringUtilsTest, ClockFormats) {
  const auto dayAndMore = 24h + 2h + 3min + 4s;
  EXPECT_EQ(StringUtils::GetTimeFormated(dayAndMore, true, false), "1D 02:03:04");
  EXPECT_EQ(StringUtils::GetTimeFormated(dayAndMore, false, false), "1:02:03:04");
  EXPECT_EQ(StringUtils::GetTimeFormated(dayAndMore, true, true), "1 days 02:03:04");
  EXPECT_EQ(StringUtils::GetTimeFormated(5min + 7s, true, false), "05:07");
  EXPECT_EQ(StringUtils::GetTimeFormated(3h + 59s, true, false), "03:00:59");
  EXPECT_EQ(StringUtils::GetTimeFormated(-(2h + 5min), true, false), "-02:-05:00");
}

// Units with a zero count are skipped, as the missing hours show, but a duration of zero still
// yields 0s so that the text is not empty. The words do not change with the count, hence "1 days"
// and "3 minuten 1 sekunden".
TEST_F(StringUtilsTest, SpelledDurations) {
  EXPECT_EQ(StringUtils::GetTime(24h + 2h + 3min + 4s, false), "1d 2h 3m 4s");
  EXPECT_EQ(StringUtils::GetTime(24h + 2h + 3min + 4s, true), "1 days 2 hours 3 minutes 4 seconds");
  EXPECT_EQ(StringUtils::GetTime(24h + 3min + 4s, false), "1d 3m 4s");
  EXPECT_EQ(StringUtils::GetTime(59s, false), "59s");
  EXPECT_EQ(StringUtils::GetTime(0s, false), "0s");
  SetLanguage("Russian");
  EXPECT_EQ(StringUtils::GetTime(2min + 1s, false), "2м 1с");
  EXPECT_EQ(StringUtils::GetTime(2h + 1s, true), "2 часов 1 секунд");
  SetLanguage("German");
  EXPECT_EQ(StringUtils::GetTime(3min + 1s, true), "3 minuten 1 sekunden");
  SetLanguage("Japanese");
  EXPECT_EQ(StringUtils::GetTime(3min + 1s, false), "3分 1秒");
}

// Spaces belong to the unit words themselves: the French full forms begin with one, the Chinese
// and Korean forms do not. Dutch has no words of its own here and gets the bare capital letters in
// both forms.
TEST_F(StringUtilsTest, UnitWordsFollowTheSystemLanguage) {
  const struct {
    const char* language;
    StringUtilsTranslate::TimeUnits full;
    StringUtilsTranslate::TimeUnits shortForm;
  } cases[] = {
      {"ChineseSimplified", {"天", "小时", "分钟", "秒"}, {"天", "小时", "分钟", "秒"}},
      {"French", {" jours", " heures", " minutes", " secondes"}, {"J", "H", "M", "S"}},
      {"Italian", {" giorni", " ore", " minuti", " secondi"}, {"GG", "H", "M", "S"}},
      {"Korean", {"일", "시간", "분", "초"}, {"일", "시간", "분", "초"}},
      {"Spanish", {" días", " horas", " minutos", " segundos"}, {"D", "H", "M", "S"}},
      {"Dutch", {"D", "H", "M", "S"}, {"D", "H", "M", "S"}},
  };
  for (const auto& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(StringUtilsTranslate::GetTimeTranslate(true), c.full) << c.language;
    EXPECT_EQ(StringUtilsTranslate::GetTimeTranslate(false), c.shortForm) << c.language;
  }
  // Size units are ordered from bytes upwards, so index 1 is the kilobyte and index 4 the
  // terabyte.
  SetLanguage("Belarusian");
  EXPECT_EQ(StringUtilsTranslate::GetSizeTranslate()[1], "КБ");
  SetLanguage("Dutch");
  EXPECT_EQ(StringUtilsTranslate::GetSizeTranslate()[4], "TB");
}

}  // namespace
