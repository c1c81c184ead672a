/*
 * Checks how AssetsFolder::Find picks one assets folder among several candidates and how its
 * answer explains the choice. A FolderCase describes a layout: the fixture builds a scratch tree
 * in the system's temp folder, the test body adds the assets folders of the case, and Find is
 * handed the places to look in. A last test, outside the table, asks for the folder of the running
 * program.
 */
#include "engine/core/AssetsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// A project as it is checked out and built: where the game is started from, where it was built, and
// which folders named "assets" exist (all relative to a scratch root).
struct FolderCase {
  const char* name;
  std::vector<const char*> assetFolders;
  const char* workingDirectory;
  const char* executableFolder;  // "" when the system does not tell
  const char* fromEnvironment;
  const char* expected;  // the folder used, "" when none is found
  // A fragment that Describe() must contain, not its whole text.
  const char* how;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class AssetsFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  AssetsFolderTest() {
    // Leftovers of an aborted run could hold an assets folder that this case does not expect.
    fs::remove_all(root);
    for (const char* folder : {"project/build/tools/levelgen", "elsewhere", "installed/bin"})
      fs::create_directories(root / folder);
  }
  ~AssetsFolderTest() override { fs::remove_all(root); }

  fs::path root = fs::temp_directory_path() / ("pop-assets-folder-" + std::string(GetParam().name));
};

TEST_P(AssetsFolderTest, UsesTheFirstFolderFoundAndSaysWhy) {
  const FolderCase& c = GetParam();
  for (const char* folder : c.assetFolders) fs::create_directories(root / folder);
  AssetsFolder::Places places;
  places.workingDirectory = root / c.workingDirectory;
  // Joining root with "" would give root itself, a real folder, so an unknown executable folder is
  // left unset instead.
  if (*c.executableFolder) places.executableFolder = root / c.executableFolder;
  places.fromEnvironment = c.fromEnvironment;
  const AssetsFolder found = AssetsFolder::Find(places);
  EXPECT_EQ(found.Found(), *c.expected != '\0');
  if (found.Found()) {
    // Paths are compared as text: for "../elsewhere/assets" taken from "project", Find must have
    // folded the ".." away to equal root/elsewhere/assets.
    EXPECT_EQ(found.Path(), (root / c.expected).lexically_normal());
  }
  EXPECT_NE(found.Describe().find(c.how), std::string::npos) << found.Describe();
  EXPECT_NE(found.Describe().find(found.Path().string()), std::string::npos) << "names the folder";
}

// Levels count parents: above project/build/tools/levelgen come tools, build and project, and
// assets sits in the third. An environment value beats the working directory, and a wrong one ends
// the search: with "missing" nothing is found although project/assets exists.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetsFolderTest,
    ::testing::Values(
        FolderCase{"FromTheProjectRoot", {"project/assets"}, "project", "project/build", "", "project/assets",
                   "in the working directory"},
        FolderCase{"WorkingDirectoryComesFirst", {"elsewhere/assets", "installed/bin/assets"}, "elsewhere",
                   "installed/bin", "", "elsewhere/assets", "in the working directory"},
        FolderCase{"BesideTheExecutable", {"installed/bin/assets"}, "elsewhere", "installed/bin", "",
                   "installed/bin/assets", "beside the executable"},
        FolderCase{"FromInsideTheBuildFolder", {"project/assets"}, "project/build", "project/build", "",
                   "project/assets", "1 level above the executable"},
        FolderCase{"AToolDeepInTheBuild", {"project/assets"}, "elsewhere", "project/build/tools/levelgen", "",
                   "project/assets", "3 levels above the executable"},
        FolderCase{"TheEnvironmentChooses", {"project/assets", "elsewhere/assets"}, "project", "project/build",
                   "../elsewhere/assets", "elsewhere/assets", "from $POP_ASSETS_DIR"},
        FolderCase{"TheEnvironmentNamesNoFolder", {"project/assets"}, "project", "project/build", "missing", "",
                   "which is not a folder"},
        FolderCase{"NoneAnywhere", {}, "elsewhere", "installed/bin", "", "", "set POP_ASSETS_DIR"},
        FolderCase{"NoExecutableFolderKnown", {"installed/bin/assets"}, "elsewhere", "", "", "",
                   "not found in the working directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsFolderFindTest, TheRunningProgramIsFound) {
  const fs::path folder = AssetsFolder::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace engine::test
