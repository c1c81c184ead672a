/*
 * Checks how LevelPreview::ResourcePathOf turns what a user typed into a resource path, or refuses
 * it with a reason. Each table row becomes one test with its own scratch assets folder. The
 * fixture moves the whole process into the row's working directory, because relative names depend
 * on it, and moves back before deleting the folder.
 */
#include "tools/levelgen/LevelPreview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A recipe may be named as the game names it or by its file, from wherever levelgen is started.
struct RecipeName {
  // Also names the test and its scratch folder, so it must be unique and hold only characters that
  // googletest allows in test names.
  const char* name;
  const char* workingDirectory;  // below the scratch root
  const char* given;             // "@" stands for the scratch root, for absolute paths
  const char* expected;          // the resource path, "" when it is refused
  const char* why;               // part of the reason when refused
};
// Found by googletest through the argument's namespace; failures then show the row's name instead
// of its raw bytes.
void PrintTo(const RecipeName& c, std::ostream* os) { *os << c.name; }

class RecipeNameTest : public ::testing::TestWithParam<RecipeName> {
 protected:
  RecipeNameTest() {
    // Clears what an aborted earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "assets/Levels/Recipes/Base");
    std::ofstream(root / "assets/Levels/Recipes/Base/Apple.json") << "{}";
    std::ofstream(root / "stray.json") << "{}";
    // Comes last because the directory must exist before the process can enter it. An empty
    // workingDirectory gives the root itself.
    fs::current_path(root / GetParam().workingDirectory);
  }
  ~RecipeNameTest() override {
    // Leaves the scratch folder before deleting it, so the next test does not start in a directory
    // that is gone.
    fs::current_path(before);
    fs::remove_all(root);
  }

  // Member initialisers run before the constructor body, so this holds the directory from before
  // the move.
  fs::path before = fs::current_path();
  fs::path root = fs::temp_directory_path() / ("pop-recipe-name-" + std::string(GetParam().name));
};

TEST_P(RecipeNameTest, ResolvesToTheResourcePathOrSaysWhyNot) {
  const RecipeName& c = GetParam();
  std::string given = c.given;
  // Turns "@/assets/x" into the scratch root followed by "/assets/x"; the root is only known at
  // run time and cannot stand in the table.
  if (given.starts_with("@")) given = root.string() + given.substr(1);
  std::string error;
  EXPECT_EQ(LevelPreview::ResourcePathOf(root / "assets", given, error), c.expected) << error;
  // The reason is checked only for refused rows; the others leave why empty.
  if (*c.expected == '\0') {
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// The first five rows are different spellings of one recipe and must give the same path; the last
// three are refused, each with its own reason.
INSTANTIATE_TEST_SUITE_P(
    Names, RecipeNameTest,
    ::testing::Values(
        RecipeName{"ResourcePath", "", "Levels/Recipes/Base/Apple", "Levels/Recipes/Base/Apple", ""},
        RecipeName{"FileFromTheProjectRoot", "", "assets/Levels/Recipes/Base/Apple.json", "Levels/Recipes/Base/Apple", ""},
        RecipeName{"FileWithoutItsExtension", "", "assets/Levels/Recipes/Base/Apple", "Levels/Recipes/Base/Apple", ""},
        RecipeName{"FileFromItsFolder", "assets/Levels/Recipes", "Base/Apple.json", "Levels/Recipes/Base/Apple", ""},
        RecipeName{"AbsoluteFile", "assets", "@/assets/Levels/Recipes/Base/Apple.json", "Levels/Recipes/Base/Apple", ""},
        RecipeName{"FileOutsideTheAssets", "", "stray.json", "", "inside the assets folder"},
        RecipeName{"NoSuchRecipe", "", "Levels/Recipes/Base/Pear", "", "no recipe Levels/Recipes/Base/Pear"},
        RecipeName{"NoSuchFile", "", "Pear.json", "", "no recipe file Pear.json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
