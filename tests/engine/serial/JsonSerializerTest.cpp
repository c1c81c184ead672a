/*
 * Checks that structs survive a trip through JSON text and that bad text is reported without
 * touching the caller's object. SaveState, with a Skin nested inside, reads leniently through its
 * ENGINE_JSON_FIELDS list, while Strict has a from_json that throws. Tests of failed reads start
 * from Sample(), whose fields all differ from the defaults, so a partial write would show. Tests
 * of lenient reads start from a default object and compare it with a hand-built one.
 */
#include "engine/serial/JsonSerializer.h"

#include <gtest/gtest.h>

#include "tests/engine/core/HostileJson.h"

namespace engine {
namespace {

struct Skin {
  int m_id = 3;
  std::string m_color = "blue";
  bool operator==(const Skin&) const = default;
};
ENGINE_JSON_FIELDS(Skin, m_id, m_color)

struct SaveState {
  // The defaults are neither zero nor empty, so a reader that cleared a skipped field instead of
  // leaving it alone would be caught.
  int m_level = 1;
  float m_volume = 0.5f;
  bool m_sound = true;
  std::string m_name = "player";
  std::vector<int> m_scores = {9};
  Skin m_skin;
  bool operator==(const SaveState&) const = default;
};
ENGINE_JSON_FIELDS(SaveState, m_level, m_volume, m_sound, m_name, m_scores, m_skin)

// Written the strict nlohmann way: a missing field throws inside from_json.
struct Strict {
  int a = 1;
  int b = 2;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strict, a, b)

SaveState Sample() {
  SaveState s;
  s.m_level = 17;
  // 0.1 has no exact binary form and operator== compares exactly, so the text must carry enough
  // digits to give back the same float.
  s.m_volume = 0.1f;
  s.m_sound = false;
  // The newline has to be written as an escape: a raw one would break the compact text into two
  // lines and fail the round trip's check for '\n'.
  s.m_name = "Пузырь \"quoted\"\n";
  s.m_scores = {1, -2, 3};
  s.m_skin = {8, "mint"};
  return s;
}

TEST(JsonSerializer, ObjectRoundTripsPrettyAndCompact) {
  for (bool pretty : {true, false}) {
    const std::string text = JsonSerializer::ToJson(Sample(), pretty);
    SaveState back;
    std::string error;
    ASSERT_TRUE(JsonSerializer::FromJson(text, back, &error)) << error;
    EXPECT_EQ(back, Sample()) << text;
    EXPECT_EQ(text.find('\n') != std::string::npos, pretty) << text;
  }
  EXPECT_NE(JsonSerializer::ToJson(Sample()).find("\n    \"m_level\": 17"), std::string::npos);
}

TEST(JsonSerializer, MissingAndUnknownFieldsLeaveDefaults) {
  SaveState state;
  // The nested object is partial too: m_color changes while m_id keeps its 3.
  ASSERT_TRUE(JsonSerializer::FromJson(R"({"m_level": 5, "m_skin": {"m_color": "red"}, "m_extra": [1, 2]})", state));
  SaveState expected;
  expected.m_level = 5;
  expected.m_skin.m_color = "red";
  EXPECT_EQ(state, expected);

  SaveState empty;
  ASSERT_TRUE(JsonSerializer::FromJson("{}", empty));
  EXPECT_EQ(empty, SaveState{});
}

TEST(JsonSerializer, FieldsThatDoNotFitKeepTheirDefaults) {
  // Each text pairs one value that does not fit with a good m_name, so "kept" proves that one bad
  // field does not stop the others. The array [1, "two"] is refused as a whole: m_scores stays {9}
  // and does not become {1}.
  const char* texts[] = {
      R"({"m_level": "seven", "m_name": "kept"})",
      R"({"m_level": 1e300, "m_name": "kept"})",
      R"({"m_level": 5000000000, "m_name": "kept"})",
      R"({"m_level": -5000000000.5, "m_name": "kept"})",
      R"({"m_level": null, "m_name": "kept"})",
      R"({"m_volume": "loud", "m_name": "kept"})",
      R"({"m_volume": 1e300, "m_name": "kept"})",
      R"({"m_sound": 0, "m_name": "kept"})",
      R"({"m_scores": [1, "two"], "m_name": "kept"})",
      R"({"m_skin": 4, "m_name": "kept"})",
      R"({"m_skin": {"m_id": [1]}, "m_name": "kept"})",
  };
  for (const char* text : texts) {
    SaveState state;
    ASSERT_TRUE(JsonSerializer::FromJson(text, state)) << text;
    SaveState expected;
    expected.m_name = "kept";
    EXPECT_EQ(state, expected) << text;
  }
}

TEST(JsonSerializer, MalformedTextIsAnErrorWithItsPosition) {
  // Positions are line:column, counted from 1. "{" fails at column 2, just past its end, and 1e309
  // is reported at its last digit, column 17.
  const std::pair<const char*, const char*> cases[] = {
      {"", "text:1:1:"},
      {"{", "text:1:2:"},
      {"{\"m_level\": }", "text:1:13:"},
      {"{\n  \"m_level\": 1,\n  oops\n}", "text:3:3:"},
      {"{\"m_level\": 1} trailing", "text:1:18:"},
      {"{\"m_level\": 1e309}", "text:1:17: not valid JSON: number overflow"},
  };
  for (const auto& [text, position] : cases) {
    SaveState state = Sample();
    std::string error;
    EXPECT_FALSE(JsonSerializer::FromJson(text, state, &error)) << text;
    EXPECT_NE(error.find(position), std::string::npos) << text << " -> " << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    EXPECT_EQ(state, Sample()) << "a failed read leaves the object as it was";
  }
}

TEST(JsonSerializer, TextThatIsNotAnObjectIsAnError) {
  for (const char* text : {"42", "[1, 2]", "\"text\"", "null"}) {
    SaveState state = Sample();
    std::string error;
    EXPECT_FALSE(JsonSerializer::FromJson(text, state, &error)) << text;
    EXPECT_NE(error.find("SaveState must be a JSON object"), std::string::npos) << error;
    EXPECT_EQ(state, Sample());
  }
}

TEST(JsonSerializer, StrictFromJsonFailsWithoutThrowing) {
  Strict strict;
  std::string error;
  // The macro stores a before it looks up b, so 5 has already been read when the missing b throws.
  // Finding a still 1 shows that it was not stored in the caller's object.
  EXPECT_FALSE(JsonSerializer::FromJson(R"({"a": 5})", strict, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(strict.a, 1) << "nothing is applied from a failed read";
}

TEST(JsonSerializer, TextThatIsNotUtf8IsWrittenWithReplacements) {
  SaveState state;
  // The byte FF cannot occur in UTF-8. It comes back as U+FFFD, which takes the three bytes EF BF
  // BD.
  state.m_name = "bad \xFF byte";
  std::string text;
  ASSERT_NO_THROW(text = JsonSerializer::ToJson(state, false));
  SaveState back;
  ASSERT_TRUE(JsonSerializer::FromJson(text, back));
  EXPECT_EQ(back.m_name, "bad \xEF\xBF\xBD byte");
}

class HostileSaves : public testing::TestWithParam<test::HostileJson> {};

// A stored text comes from a file anyone can edit: a hostile one is an error, never a crash.
TEST_P(HostileSaves, AreAnErrorAndLeaveTheObject) {
  SaveState state = Sample();
  std::string error;
  EXPECT_FALSE(JsonSerializer::FromJson(GetParam().text, state, &error));
  // Searching backwards from position 0 can match at the start alone, so this checks that the
  // message begins with the position.
  EXPECT_EQ(error.rfind("text:" + GetParam().where + " not valid JSON", 0), 0u) << error;
  EXPECT_EQ(state, Sample());
}

INSTANTIATE_TEST_SUITE_P(JsonSerializer, HostileSaves, testing::ValuesIn(test::HostileJsonShapes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
