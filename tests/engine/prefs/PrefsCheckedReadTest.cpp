/*
 * Checks the two range-checked integer reads of the preferences store: one moves an outside value
 * to the nearer bound, the other replaces it with the fallback. Both are run over the same table
 * of stored values, with a log capture counting the warnings. A bad value is reported once per key
 * until that key is written again, and reading never alters what is stored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The two results differ only where clamping and the fallback disagree: 3 in the range 0..2 with
// fallback 0 clamps to 2 but falls back to 0.
struct CheckedCase {
  const char* name;
  std::optional<std::int32_t> stored;  // absent when empty
  std::int32_t fallback, min, max;
  std::int32_t clamped, orFallback;  // what each read gives
};

void PrintTo(const CheckedCase& c, std::ostream* out) { *out << c.name; }

class PrefsCheckedReadTest : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(PrefsCheckedReadTest, AValueOutsideItsRangeReadsAsTheSafeValueWithOneWarningNamingTheKey) {
  const CheckedCase& c = GetParam();
  PrefsStore store = PrefsStore::InMemory();
  if (c.stored) store.SetInt("the_key", *c.stored);
  // An absent key is not outside its range, so it reads as the fallback without a warning.
  const bool outside = c.stored && (*c.stored < c.min || *c.stored > c.max);
  LogCapture log;
  // Three rounds of two reads make six reads, and both functions must share the one warning.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(store.GetIntClamped("the_key", c.fallback, c.min, c.max), c.clamped);
    EXPECT_EQ(store.GetIntOrFallback("the_key", c.fallback, c.min, c.max), c.orFallback);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), outside ? 1u : 0u) << "one warning, however often it is read";
  if (outside) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'the_key' holds " + std::to_string(*c.stored)));
  }
  // No row stores -7, so getting it back shows that the key is absent.
  EXPECT_EQ(store.GetInt("the_key", -7), c.stored.value_or(-7)) << "the stored value itself is left alone";
}

// In EmptyRange the minimum 0 lies above the maximum -1, so no value fits. The stored 0 exceeds -1
// and counts as outside, and both reads give -1.
INSTANTIATE_TEST_SUITE_P(
    Values, PrefsCheckedReadTest,
    ::testing::Values(CheckedCase{"Absent", std::nullopt, 1, 1, kMax, 1, 1},
                      CheckedCase{"Inside", 5, 1, 1, kMax, 5, 5},
                      CheckedCase{"AtTheLowerBound", 1, 1, 1, kMax, 1, 1},
                      CheckedCase{"Zero", 0, 1, 1, kMax, 1, 1},
                      CheckedCase{"Negative", -1, 1, 1, kMax, 1, 1},
                      CheckedCase{"Lowest", kMin, 1, 1, kMax, 1, 1},
                      CheckedCase{"AboveTheUpperBound", 3, 0, 0, 2, 2, 0},
                      CheckedCase{"Highest", kMax, 0, 0, 2, 2, 0},
                      CheckedCase{"EmptyRange", 0, -1, 0, -1, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsCheckedReadWarnings, AValueOfAnotherKindReadsAsTheFallbackWithOneWarning) {
  PrefsStore store = PrefsStore::InMemory();
  // The float is not rounded to 3, although 3 would fit the range; another kind is treated as
  // unusable.
  store.SetFloat("level", 3.5f);
  store.SetString("count", "many");
  LogCapture log;
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(store.GetIntClamped("level", 1, 1, 100), 1);
    EXPECT_EQ(store.GetIntOrFallback("count", 0, 0, 100), 0);
  }
  // Two keys read twice each give one warning per key, not four.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'level' holds a float, not an int; it reads as 1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'count' holds a string, not an int; it reads as 0"));
}

TEST(PrefsCheckedReadWarnings, AKeyWrittenAgainIsWarnedAboutAgainAndEachKeyOnItsOwn) {
  PrefsStore store = PrefsStore::InMemory();
  store.SetInt("a", -1);
  store.SetInt("b", -1);
  LogCapture log;
  store.GetIntClamped("a", 0, 0, 10);
  store.GetIntClamped("b", 0, 0, 10);
  // Nothing was written since the first read of this key, so the count stays at two.
  store.GetIntClamped("a", 0, 0, 10);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  // Writing the key makes it eligible for a warning again, even though the new value is bad in
  // another direction: 20 clamps to 10, and the count goes from two to three.
  store.SetInt("a", 20);
  EXPECT_EQ(store.GetIntClamped("a", 0, 0, 10), 10);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'a' holds 20, outside 0..10; it reads as 10"));
}

}  // namespace
}  // namespace engine
