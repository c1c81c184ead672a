/*
 * Checks that broken level assets are reported by path and reason, both through RecipeCheck::Run
 * and through the levelgen program. The first test fills an empty scratch root with malformed
 * files and inspects the results directly. The second copies the real assets, cuts one recipe in
 * half and runs the built binary through a pipe, reading its exit code and text as a user would
 * see them.
 */
#include "tools/levelgen/RecipeCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/HostileJson.h"

namespace {

using testing::HasSubstr;

class RecipeCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Creates the parent folders as needed; binary mode puts the bytes on disk exactly as given,
  // which matters for malformed text.
  void Write(const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }

  // The test's own name is part of the path, so tests of this fixture do not share a folder.
  std::filesystem::path root_ = std::filesystem::path(testing::TempDir()) /
                                ("pop-levelgen-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// A file that cannot be read as an asset is counted broken with its reason, never left out.
TEST_F(RecipeCheckTest, EveryFileUnderTheLevelFoldersIsCounted) {
  const auto shapes = engine::test::HostileJsonShapes();
  for (const auto& shape : shapes) Write("Levels/Recipes/" + shape.name + ".json", shape.text);
  Write("Data Manager/Levels/NoType.json", R"({"fields": {}})");
  Write("Data Manager/Levels/NotAnObject.json", "[1]");
  Write("Levels/Pools/notes.txt", "a note left behind");
  const std::vector<RecipeCheck::Result> results = RecipeCheck::Run(root_);
  // The three extra results are NoType, NotAnObject and notes.txt: even a file that is not JSON is
  // counted as broken.
  ASSERT_EQ(results.size(), shapes.size() + 3);
  for (const RecipeCheck::Result& result : results) EXPECT_FALSE(result.ok) << result.path;
  for (const auto& shape : shapes) {
    const auto found = std::find_if(results.begin(), results.end(),
                                    [&](const auto& r) { return r.path == "Levels/Recipes/" + shape.name; });
    // Stops here if the shape is not listed, since found is dereferenced next.
    ASSERT_NE(found, results.end()) << shape.name;
    EXPECT_THAT(found->detail, HasSubstr(shape.name + ".json:" + shape.where + " not valid JSON")) << shape.name;
    // The reason must stay short whatever the malformed text contains.
    EXPECT_LT(found->detail.size(), 500u) << shape.name;
  }
  EXPECT_THAT(results.front().detail, HasSubstr("'type'"));  // Data Manager/Levels/NoType sorts first
  // Relies on sorted results and on Truncated being the last shape by name; a new shape that sorts
  // after it changes this line.
  EXPECT_EQ(results.back().path, "Levels/Recipes/Truncated");
}

// What a content author runs before shipping: one truncated recipe fails the whole check.
TEST_F(RecipeCheckTest, ATruncatedRecipeFailsTheCheckAndIsNamed) {
  std::filesystem::copy(POP_ASSETS_DIR, root_, std::filesystem::copy_options::recursive);
  const std::filesystem::path recipe = root_ / "Levels/Recipes/Base/AppleQuarters.json";
  std::string text;
  {
    // The block closes the reader before the same file is opened again for writing.
    std::ifstream in(recipe);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Opening with trunc empties the file, so the text had to be read first. Half of it leaves the
  // outer brace unclosed.
  std::ofstream(recipe, std::ios::trunc) << text.substr(0, text.size() / 2);
  // The quotes keep a root path with spaces in one argument; 2>&1 is needed because popen captures
  // standard output only.
  const std::string command = std::string(POP_LEVELGEN_BINARY) + " --assets '" + root_.string() + "' check 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  // The exit code is valid only if the process exited by itself; one ended by a signal gives -1
  // and fails the comparison.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << output;
  EXPECT_THAT(output, HasSubstr("broken  Levels/Recipes/Base/AppleQuarters  "));
  EXPECT_THAT(output, HasSubstr("AppleQuarters.json:"));
  // MatchesRegex must match the whole output, so the leading group takes up all earlier lines and
  // the summary has to be the last one.
  EXPECT_THAT(output, testing::MatchesRegex("(.|\n)*[0-9]+ level assets good, 1 broken\n"));
}

}  // namespace
