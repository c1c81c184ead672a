/*
 * Checks two ways of keeping data: single values and JSON objects under keys in the preferences,
 * and binary files in the data folder. The fixture gives a test its own engine with an in-memory
 * preference store and a data path in a temporary folder, and the static save calls then work on
 * that engine. Reads are the focus: an absent key, a value of another kind or one out of range has
 * to give a defined result, while a file that is no save at all throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/SaveService.h"
#include "core/SaveSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsService.h"
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

namespace {

// Serves both formats: Write and Read for the binary files, the field macro below for JSON. Read
// has to take the fields in the order Write puts them, as no names are written with them.
struct Progress {
  static constexpr std::string_view kSerialTypeName = "Progress";
  int level = 0;
  std::string skin;
  void Write(engine::BinaryWriter& writer) const {
    writer.Write(level);
    writer.WriteString(skin);
  }
  void Read(engine::BinaryReader& reader) {
    reader.Read(level);
    reader.Read(skin);
  }
};
ENGINE_JSON_FIELDS(Progress, level, skin)

struct Other {
  static constexpr std::string_view kSerialTypeName = "Other";
  int x = 0;
  void Write(engine::BinaryWriter& writer) const { writer.Write(x); }
  void Read(engine::BinaryReader& reader) { reader.Read(x); }
};

class SaveServiceTest : public ::testing::Test {
 protected:
  // The test name keeps the folders apart, so different tests running in parallel processes do not
  // share one.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pop-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  engine::Engine engine;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->dataPath = dir.string();
    engine.SetAppFacts(std::move(facts));
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(SaveServiceTest, AbsentKeysAnswerFalseWithZeroValues) {
  // The variables start with other values, so the checks prove that a failed read sets them to
  // zero or empty.
  int i = 5;
  float f = 5;
  std::string s = "x";
  EXPECT_FALSE(SaveService::TryGetSavedIntValue("k", i));
  EXPECT_FALSE(SaveService::TryGetSavedFloatValue("k", f));
  EXPECT_FALSE(SaveService::TryGetSavedStringValue("k", s));
  EXPECT_EQ(i, 0);
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(s, "");
}

TEST_F(SaveServiceTest, ValuesReadBackByKindAndAnotherKindReadsAsAbsent) {
  SaveService::SaveIntValue("i", -3);
  SaveService::SaveFloatValue("f", 2.5f);
  SaveService::SaveStringValue("s", "text");
  int i = 0;
  float f = 0;
  std::string s;
  EXPECT_TRUE(SaveService::TryGetSavedIntValue("i", i));
  EXPECT_TRUE(SaveService::TryGetSavedFloatValue("f", f));
  EXPECT_TRUE(SaveService::TryGetSavedStringValue("s", s));
  EXPECT_EQ(i, -3);
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(s, "text");
  EXPECT_FALSE(SaveService::TryGetSavedIntValue("s", i));
  SaveService::DeleteValue("i");
  SaveService::DeleteValue("never");
  EXPECT_FALSE(SaveService::TryGetSavedIntValue("i", i));
}

TEST_F(SaveServiceTest, BooleansAreOneAndZeroAndAnyNonZeroIsTrue) {
  SaveService::SaveBool("b", true);
  int raw = 0;
  SaveService::TryGetSavedIntValue("b", raw);
  EXPECT_EQ(raw, 1);
  SaveService::SaveIntValue("b", -7);
  EXPECT_TRUE(SaveService::GetBool("b", false));
  EXPECT_TRUE(SaveService::GetBool("absent", true));
}

enum class Shade { Light = 1, Dark = 2, Night = 3 };

// The checked reads later keys are meant to use: an index re-derived, an enumeration back to its
// default, a count never below zero, each refusal warned once with the key.
TEST_F(SaveServiceTest, CheckedReadsGiveTheSafeValueForAnythingOutsideItsRange) {
  engine::LogCapture log;
  EXPECT_EQ(SaveService::GetEnum("shade", Shade::Light, Shade::Light, Shade::Night), Shade::Light);
  SaveService::SaveIntValue("shade", 3);
  EXPECT_EQ(SaveService::GetEnum("shade", Shade::Light, Shade::Light, Shade::Night), Shade::Night);
  SaveService::SaveIntValue("shade", 4);
  EXPECT_EQ(SaveService::GetEnum("shade", Shade::Dark, Shade::Light, Shade::Night), Shade::Dark);

  SaveService::SaveIntValue("index", 2);
  // The third argument is the number of items: 2 is a valid index out of 3, but not out of 2,
  // where the given default 1 is returned.
  EXPECT_EQ(SaveService::GetIndex("index", 0, 3), 2);
  EXPECT_EQ(SaveService::GetIndex("index", 1, 2), 1);
  EXPECT_EQ(SaveService::GetIndex("absent", 1, 2), 1);
  SaveService::SaveIntValue("empty", 0);
  // With no items no index is valid, not even the stored 0.
  EXPECT_EQ(SaveService::GetIndex("empty", -1, 0), -1);

  SaveService::SaveIntValue("count", -1);
  EXPECT_EQ(SaveService::GetCount("count"), 0);
  EXPECT_EQ(SaveService::GetCount("absent", 7), 7);
  // The stored -1 is moved to the nearer bound 1; the default 5 is not used, since the key exists.
  EXPECT_EQ(SaveService::GetIntClamped("count", 5, 1, 10), 1);

  for (const char* key : {"'shade'", "'index'", "'empty'", "'count'"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
  // Four keys were refused, so each has exactly one warning; absent keys and the second read of
  // 'count' add none.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

TEST_F(SaveServiceTest, ObjectsRoundTripAsPrettyJsonText) {
  SaveService::SaveObject("p", Progress{12, "star"});
  std::string text;
  SaveService::TryGetSavedStringValue("p", text);
  EXPECT_NE(text.find('\n'), std::string::npos);
  Progress back;
  EXPECT_TRUE(SaveService::TryGetSavedValue("p", back));
  EXPECT_EQ(back.level, 12);
  EXPECT_EQ(back.skin, "star");

  Progress fresh{99, "old"};
  EXPECT_FALSE(SaveService::TryGetSavedValue("none", fresh));
  EXPECT_EQ(fresh.level, 0);
  SaveService::SaveStringValue("odd", R"({"level": "high", "skin": "moon"})");
  // The object still holds 12 and "star" from the read above, so a level of 0 shows that old
  // contents do not survive a read.
  EXPECT_TRUE(SaveService::TryGetSavedValue("odd", back));
  EXPECT_EQ(back.level, 0);  // a field that does not fit keeps its default
  EXPECT_EQ(back.skin, "moon");
}

TEST_F(SaveServiceTest, BinarySavesRoundTripInTheDataFolder) {
  using Saves = Vantorel::Core::SaveSystem<Progress>;
  Saves::SaveData(Progress{3, "heart"}, "slot");
  EXPECT_TRUE(std::filesystem::exists(dir / "slot.vantorel"));
  Saves::SaveData(Progress{4, "moon"}, "slot");
  auto back = Saves::LoadData("slot");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->level, 4);
  EXPECT_EQ(back->skin, "moon");
  // A valid save of a different type gives an empty result, unlike the junk file further down,
  // which throws.
  EXPECT_FALSE(Vantorel::Core::SaveSystem<Other>::LoadData("slot").has_value());  // another type
}

TEST_F(SaveServiceTest, AMissingSaveLogsItsFullPath) {
  engine::LogCapture log;
  EXPECT_FALSE(Vantorel::Core::SaveSystem<Progress>::LoadData("x").has_value());
  const std::string path = (dir / "x.vantorel").string();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "!!!!!!!!!!! no file found by path: " + path + " !!!!!!!!!!!!!!!!"));
}

TEST_F(SaveServiceTest, AFileThatIsNotASaveRaisesTheSerializerError) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "junk.vantorel") << "not an object file";
  EXPECT_THROW(Vantorel::Core::SaveSystem<Progress>::LoadData("junk"), engine::SerialError);
}

}  // namespace
