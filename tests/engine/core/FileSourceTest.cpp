/*
 * Checks that files come back byte for byte, that failures carry a status and the path, and that
 * folder listings have one order and spelling. The tests write real files into a scratch folder
 * and read them through FileSource, both directly and by way of the asset database and the scene
 * reader. The form of a path decides how a folder is listed: a relative one goes to the package
 * lister once that is set, an absolute one to the file system. The lister is shared by the whole
 * process, so the fixture takes it off after each test.
 */
#include "engine/core/FileSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/AssetError.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReader.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class Counter : public DataAsset {
 public:
  int count = 0;
  void Load(const FieldReader& fields, ObjectReadContext&) override { fields.Required("count", count); }
};

class FileSourceTest : public ::testing::Test {
 protected:
  FileSourceTest() { fs::create_directories(root); }
  ~FileSourceTest() override {
    // The package test installs a lambda that refers to a local vector; left in place, it could be
    // called after that vector is gone.
    FileSource::SetPackageLister(nullptr);
    fs::remove_all(root);
  }

  // Binary mode keeps "\r\n" as given on every platform. The temporary stream closes at the end of
  // its statement, so the file is complete when the path is returned.
  fs::path Write(const std::string& relative, const std::string& bytes) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  fs::path root = fs::path(::testing::TempDir()) /
                  ("pop-file-source-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(FileSourceTest, ReadsEveryByteOfAFileLargerThanOneChunk) {
  // The explicit length keeps the text from ending at its embedded NUL; 9 covers the eight
  // characters written and the literal's own terminator.
  std::string bytes = std::string("a\0b\r\nc\x1a\xff", 9);
  // The pattern repeats after 251 bytes, a prime, so chunks of a power-of-two size that are
  // swapped or read twice do not match. i stays below 200,000, which keeps the product under 1.6
  // billion and inside an int.
  for (int i = 0; bytes.size() < 200'000; ++i) bytes += static_cast<char>(i * 7919 % 251);
  const fs::path file = Write("big.bin", bytes);
  const FileSource::Contents read = FileSource::Read(file);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_TRUE(read.error.empty());
  EXPECT_TRUE(FileSource::Exists(file));
  EXPECT_TRUE(FileSource::Read(Write("empty.json", "")).Ok());
}

TEST_F(FileSourceTest, AMissingFileAndAFolderAreNamedAndReadAsNothing) {
  const fs::path missing = root / "none.json";
  const FileSource::Contents absent = FileSource::Read(missing);
  EXPECT_EQ(absent.status, FileSource::Status::NotFound);
  EXPECT_EQ(absent.error, missing.string() + ": not found");
  EXPECT_FALSE(FileSource::Exists(missing));
  EXPECT_EQ(FileSource::Open(missing), nullptr);

  // The file inside turns "folder.json" into a folder: it exists, so the status is Unreadable and
  // not NotFound.
  Write("folder.json/inside.json", "{}");
  const FileSource::Contents folder = FileSource::Read(root / "folder.json");
  EXPECT_EQ(folder.status, FileSource::Status::Unreadable);
  EXPECT_THAT(folder.error, StartsWith((root / "folder.json").string() + ": cannot be read ("));
  EXPECT_TRUE(folder.bytes.empty());
}

TEST_F(FileSourceTest, ListsTheFilesBelowAFolderSortedWithForwardSlashes) {
  for (const char* file : {"Levels/b.json", "Levels/a.json", "Levels/Bonus/c.json", "Levels/Bonus/deep/d.wav"})
    Write(file, "{}");
  // Order follows the character codes of the whole relative path: 'B' comes before 'a', so the
  // files of the subfolder lead.
  EXPECT_THAT(FileSource::List(root / "Levels"),
              ElementsAre("Bonus/c.json", "Bonus/deep/d.wav", "a.json", "b.json"));
  // however the folder is spelt, the names are the same
  EXPECT_EQ(FileSource::List(root / "Levels" / ""), FileSource::List(root / "Levels"));
  EXPECT_EQ(FileSource::List(root / "Levels" / "Bonus" / ".."), FileSource::List(root / "Levels"));
  EXPECT_TRUE(FileSource::List(root / "Nowhere").empty());
  EXPECT_TRUE(FileSource::List(root / "Levels" / "a.json").empty());
}

// The package as Android has it: assets found by relative paths, the folders listed by the platform
// (the APK cannot be walked as a folder), the data folder's absolute paths on the file system.
TEST_F(FileSourceTest, ThePackageIsReadByRelativePathsAndListedByThePlatform) {
  Write("Levels/Bonus/b1.json", R"({"type": "Counter", "fields": {"count": 1}})");
  Write("Levels/Bonus/b2.json", R"({"type": "Counter", "fields": {"count": 2}})");
  Write("Levels/Bonus/notes.txt", "not an asset");
  std::vector<std::string> asked;
  // The names come unsorted, with one file that is no asset and one that does not exist; LoadAll
  // must still give b1 before b2.
  FileSource::SetPackageLister([&](const std::string& folder) {
    asked.push_back(folder);
    return std::vector<std::string>{"notes.txt", "b2.json", "b1.json", "gone.json"};
  });
  const fs::path package = fs::relative(root, fs::current_path());
  ASSERT_TRUE(package.is_relative());

  Engine engine;
  TypeRegistry::RegisterAsset<Counter>("Counter");
  engine.Assets().SetRoot(package);
  LogCapture log;
  std::vector<int> counts;
  for (Counter* counter : engine.Assets().LoadAll<Counter>("Levels/Bonus")) counts.push_back(counter->count);
  EXPECT_THAT(counts, ElementsAre(1, 2));
  // A single question, with the root already joined and forward slashes: the lister is not asked
  // again for each asset.
  EXPECT_THAT(asked, ElementsAre((package / "Levels/Bonus").generic_string()));
  // listed but not in the package: named, and the rest still load
  EXPECT_TRUE(log.Contains(LogLevel::Error, "asset not found: Levels/Bonus/gone (" +
                                                (package / "Levels/Bonus/gone.json").string() + ")"));

  // absolute folders are the file system's, never the package's
  asked.clear();
  EXPECT_THAT(FileSource::List(root / "Levels"), ElementsAre("Bonus/b1.json", "Bonus/b2.json", "Bonus/notes.txt"));
  EXPECT_TRUE(asked.empty());
}

// ReadSceneFile throws where FileSource returns a status. An exception of another type is not
// caught here and fails the test as well.
TEST_F(FileSourceTest, AMissingSceneIsNamed) {
  Engine engine;
  Scene scene("Missing", 1);
  const std::string file = (root / "Scenes" / "None.json").string();
  try {
    ObjectReader::ReadSceneFile(file, scene);
    FAIL() << "a missing scene file was read";
  } catch (const AssetError& error) {
    EXPECT_EQ(std::string(error.what()), file + ": scene file not found");
  }
}

}  // namespace
}  // namespace engine::test
