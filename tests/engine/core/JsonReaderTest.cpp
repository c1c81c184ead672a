/*
 * Checks that broken JSON becomes an error with source, line and column and leaves no half-built
 * value. The table of hostile shapes is run through JsonReader::Parse alone and then through the
 * engine, where the same text is loaded as an asset and as a scene and the error is looked for in
 * the log. The other tests pin down the depth limit, the number range, the reading of files and
 * the cutting of echoed input.
 */
#include "engine/core/JsonReader.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/HostileJson.h"

namespace engine::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A log line carries the source, the position, nlohmann's few words and a cut echo of the input.
constexpr size_t kLongestError = 400;

TEST(JsonReaderTest, ErrorsNameLineAndColumn) {
  const struct {
    const char* text;
    // Lines and columns count from 1. Input that ends too soon is reported one past its last
    // character, so "{" gives 1:2; in {"a": tru} column 10 is the brace that breaks the word off.
    const char* where;
  } cases[] = {{"{", "doc:1:2:"}, {"[1,\n2,\n,3]", "doc:3:1:"}, {"{\"a\": tru}", "doc:1:10:"}, {"{}\n}", "doc:2:1:"}};
  for (const auto& c : cases) {
    const JsonReader::Result parsed = JsonReader::Parse(c.text, "doc");
    EXPECT_FALSE(parsed.ok);
    EXPECT_THAT(parsed.error, StartsWith(std::string(c.where) + " not valid JSON: ")) << c.text;
  }
  const JsonReader::Result good = JsonReader::Parse(" {\"a\": [1, {\"b\": null}], \"c\": \"[[\"} ", "doc");
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_EQ(good.value, nlohmann::json::parse(R"({"a": [1, {"b": null}], "c": "[["})"));
}

class HostileShapes : public testing::TestWithParam<HostileJson> {};

TEST_P(HostileShapes, AreAnErrorAtTheirPosition) {
  const JsonReader::Result parsed = JsonReader::Parse(GetParam().text, "doc.json");
  EXPECT_FALSE(parsed.ok);
  // A failed parse hands out null, not the part read before the fault.
  EXPECT_TRUE(parsed.value.is_null());
  EXPECT_THAT(parsed.error, StartsWith("doc.json:" + GetParam().where + " not valid JSON: "));
  // One shape is over a megabyte long, so this fails if the input is echoed uncut.
  EXPECT_LT(parsed.error.size(), kLongestError);
}

INSTANTIATE_TEST_SUITE_P(JsonReader, HostileShapes, testing::ValuesIn(HostileJsonShapes()),
                         [](const auto& info) { return info.param.name; });

// The same shapes through the engine's own readers: an asset (recipes, clips, particles and sound
// sets are assets) and a scene file. Each is logged with its file and position; nothing is built.
class HostileFiles : public testing::TestWithParam<HostileJson> {
 protected:
  // GoogleTest puts a slash into the name of a parameterized test, so root_ is two levels deep and
  // create_directories has to make both.
  void SetUp() override {
    std::filesystem::create_directories(root_);
    engine_.Assets().SetRoot(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path Write(const std::string& name) {
    const std::filesystem::path file = root_ / name;
    std::ofstream(file, std::ios::binary) << GetParam().text;
    return file;
  }
  // One line has to meet all three conditions: error level, the text, and a length under the
  // limit. The right position in an overlong line does not count.
  static bool Logged(const LogCapture& log, const std::string& text) {
    for (const LogLine& line : log.Lines())
      if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos && line.text.size() < kLongestError)
        return true;
    return false;
  }

  std::filesystem::path root_ = std::filesystem::path(testing::TempDir()) /
                                ("pop-hostile-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  Engine engine_;
};

TEST_P(HostileFiles, AreBrokenAssetsNamedByPosition) {
  const std::filesystem::path file = Write("Hostile.json");
  LogCapture log;
  EXPECT_EQ(engine_.Assets().Load("Hostile"), nullptr);
  EXPECT_TRUE(Logged(log, file.string() + ":" + GetParam().where + " not valid JSON")) << file;
}

TEST_P(HostileFiles, AreBrokenScenesNamedByPosition) {
  const std::filesystem::path file = Write("scene.json");
  engine_.Scenes().RegisterFile("Hostile", file.string());
  LogCapture log;
  // Unlike a broken asset, which loads as null, a broken scene file still yields a scene; the log
  // alone tells of the failure.
  EXPECT_NE(engine_.Scenes().LoadScene("Hostile"), nullptr);
  EXPECT_TRUE(Logged(log, file.string() + ":" + GetParam().where + " not valid JSON")) << file;
}

INSTANTIATE_TEST_SUITE_P(JsonReader, HostileFiles, testing::ValuesIn(HostileJsonShapes()),
                         [](const auto& info) { return info.param.name; });

TEST(JsonReaderTest, NestingIsLimitedAtTheGivenDepth) {
  const auto nested = [](int depth) { return Repeated("[", depth) + Repeated("]", depth); };
  EXPECT_TRUE(JsonReader::Parse(nested(JsonReader::kMaxDepth), "doc").ok);
  // The limit is 256, so the 257th bracket is the fault, and in a text that starts with nothing
  // but brackets it stands in column 257.
  const JsonReader::Result deeper = JsonReader::Parse(nested(JsonReader::kMaxDepth + 1), "doc");
  EXPECT_EQ(deeper.error, "doc:1:257: not valid JSON: nested deeper than 256 levels");
  // Objects count as levels just as arrays do: two brackets and a brace make three, and the inner
  // {} in the next check is a fourth.
  EXPECT_TRUE(JsonReader::Parse("[[{\"a\": 1}]]", "doc", 3).ok);
  EXPECT_FALSE(JsonReader::Parse("[[{\"a\": {}}]]", "doc", 3).ok);
  // brackets inside strings are text, not nesting
  EXPECT_TRUE(JsonReader::Parse("[\"" + Repeated("[{", 1000) + "\\\"]\"]", "doc").ok);
}

TEST(JsonReaderTest, NumbersBeyondTheDoubleRangeNameTheNumber) {
  // The column is that of the number's last character: two spaces, then 1e309 in columns 3 to 7.
  const JsonReader::Result parsed = JsonReader::Parse("{\"stressType\":\n  1e309}", "given.json");
  EXPECT_THAT(parsed.error, StartsWith("given.json:2:7: not valid JSON: "));
  EXPECT_THAT(parsed.error, HasSubstr("'1e309'"));
  // Accepted are the largest double, a value so small that it rounds to zero, and 2^64, which is
  // too big for a 64-bit integer but fits a double.
  EXPECT_TRUE(JsonReader::Parse("[1.7976931348623157e308, -1e-400, 18446744073709551616]", "doc").ok);
}

TEST(JsonReaderTest, FilesAreReadWhole) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "json-reader-file.json";
  {
    std::ofstream(file, std::ios::binary) << "{\"a\":\r\n [1,\r\n ]}";
  }
  // The stray bracket follows one space on the third line; "\r\n" counts as a single line end.
  EXPECT_THAT(JsonReader::ReadFile(file).error, StartsWith(file.string() + ":3:2: not valid JSON: "));
  std::filesystem::remove(file);
  EXPECT_EQ(JsonReader::ReadFile(file).error, file.string() + ": cannot be read");
}

TEST(JsonReaderTest, EchoesAreCutAndStayUtf8) {
  EXPECT_EQ(JsonReader::Cut("short"), "short");
  const std::string cut = JsonReader::Cut(std::string(5000, 'x'));
  EXPECT_EQ(cut, std::string(JsonReader::kEchoLimit, 'x') + "...");
  // An invalid byte becomes one "?": the lone \xff gives one, the encoded surrogate \xed\xa0\x80
  // three. The literals are split because a hex escape would take the b or c after it as another
  // digit.
  EXPECT_EQ(JsonReader::Cut("a\xff" "b\xe2\x82\xac" "c\xed\xa0\x80"), "a?b\xe2\x82\xac" "c???");
  // a cut never splits a character
  const std::string euros = JsonReader::Cut(Repeated("\xe2\x82\xac", 100));
  // Of 100 euro signs, three bytes each, 67 whole ones (201 bytes) are left before the dots.
  EXPECT_EQ(euros, Repeated("\xe2\x82\xac", 67) + "...");
  // The opening quote takes up one place of the limit, hence one y fewer, and the closing quote is
  // cut off.
  EXPECT_EQ(JsonReader::Echo(nlohmann::json(std::string(1000, 'y'))),
            std::string("\"").append(JsonReader::kEchoLimit - 1, 'y').append("..."));
  EXPECT_EQ(JsonReader::Echo(nlohmann::json{{"a", 1}}), "{\"a\":1}");
}

}  // namespace
}  // namespace engine::test
