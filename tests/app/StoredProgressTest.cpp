#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// The game started on a data folder whose prefs.sqlite3 another hand has written.
class StoredProgressTest : public GameProcessTest {
 protected:
  fs::path Data() const { return dir / "data"; }

  // One row of the store, as any SQLite client could leave it; `value` is an SQL literal.
  void Store(const std::string& key, const std::string& kind, const std::string& value) {
    fs::create_directories(Data());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Data() / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    const std::string sql =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
        "('int','float','string')), value NOT NULL);"
        "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', '" + kind + "', " + value + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  int StoredInt(const std::string& key) {
    sqlite3* db = nullptr;
    int value = -999;
    if (sqlite3_open_v2((Data() / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
  }

  nlohmann::json Summary() const {
    std::ifstream in(dir / "summary.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  std::string SummaryArgument() const { return " --summary " + (dir / "summary.json").string(); }

  static int CountLines(const std::string& output, const std::string& a, const std::string& b) {
    std::istringstream in(output);
    int count = 0;
    for (std::string line; std::getline(in, line);)
      count += line.find(a) != std::string::npos && line.find(b) != std::string::npos;
    return count;
  }
};

struct HostileRow {
  const char* name;
  const char* key;
  const char* kind;
  const char* value;
  const char* arguments;  // the run
  const char* summaryPath;  // a JSON pointer into the summary
  long long least, most;    // what it holds after the run
  int warnings;             // warnings naming the key
};

void PrintTo(const HostileRow& row, std::ostream* out) { *out << row.name; }

class HostileStoreTest : public StoredProgressTest, public ::testing::WithParamInterface<HostileRow> {};

// Whatever a valid store holds, the game starts, plays on from a safe value and says once which key
// it did not take as it stood.
TEST_P(HostileStoreTest, TheGameStartsAndPlaysOnFromASafeValue) {
  const HostileRow& row = GetParam();
  Store(row.key, row.kind, row.value);
  const RunResult run = RunGame("", std::string(row.arguments) + DataDir() + SummaryArgument());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
  const nlohmann::json summary = Summary();
  EXPECT_EQ(summary.value("levelsPlayed", -1), 1) << summary.dump();
  const long long value = summary.value(nlohmann::json::json_pointer(row.summaryPath), -1LL);
  EXPECT_GE(value, row.least) << summary.dump();
  EXPECT_LE(value, row.most) << summary.dump();
  EXPECT_EQ(CountLines(run.output, "[warning]", std::string("'") + row.key + "'"), row.warnings) << run.output;
}

constexpr const char* kOneLevel = "--headless --autoplay 1 --seed 3";
constexpr long long kTop = 2147483647;
constexpr const char* kOneBonus = "--headless --autoplay 1 --seed 3 --bonus 0";

INSTANTIATE_TEST_SUITE_P(
    Rows, HostileStoreTest,
    ::testing::Values(
        HostileRow{"LevelZero", "Player_level", "int", "0", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"LevelMinusOne", "Player_level", "int", "-1", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"LevelLowest", "Player_level", "int", "-2147483648", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"LevelHighest", "Player_level", "int", "2147483647", kOneLevel, "/playerLevel", kTop, kTop, 0},
        HostileRow{"LevelBeyond32Bits", "Player_level", "int", "99999999999", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"LevelAsText", "Player_level", "int", "'seven'", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"LevelAsFloat", "Player_level", "float", "7.5", kOneLevel, "/playerLevel", 2, 2, 1},
        HostileRow{"PopsHighest", "Player_count_pop_to_PopIt", "int", "2147483647", kOneLevel, "/pops/PopIt", kTop,
                   kTop, 0},
        HostileRow{"PopsNegative", "Player_count_pop_to_PopIt", "int", "-40", kOneLevel, "/pops/PopIt", 1, 10000, 1},
        HostileRow{"BonusPopsHighest", "Player_count_pop_to_Simple", "int", "2147483647", kOneBonus, "/pops/Simple",
                   kTop, kTop, 0},
        HostileRow{"CommonPopsNegative", "Player_count_pop_to_Common", "int", "-1", kOneLevel, "/pops/Common", 0, 0,
                   1},
        HostileRow{"CrystalsNegative", "Player_crystals", "int", "-100", kOneLevel, "/crystals", 0, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The hostile rows above are read back as the game left them: the highest count stays the highest.
TEST_F(StoredProgressTest, ACountAtTheTopStaysThereOnDisk) {
  Store("Player_count_pop_to_PopIt", "int", "2147483647");
  const RunResult run = RunGame("", std::string(kOneLevel) + DataDir());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(StoredInt("Player_count_pop_to_PopIt"), 2147483647);
}

// A data folder that cannot be written: the progress on it is read, the session plays on in memory,
// the folder is left as it was.
TEST_F(StoredProgressTest, AReadOnlyDataFolderIsReadAndPlayGoesOnInMemory) {
  Store("Player_level", "int", "5");
  fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec);
  // root writes anywhere: then the game runs without the capabilities that let it
  const std::string asUser =
      geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner" : "";
  if (!asUser.empty() && std::system((asUser + " true 2>/dev/null").c_str()) != 0) {
    fs::permissions(Data(), fs::perms::owner_all);
    GTEST_SKIP() << "setpriv cannot drop root's file capabilities here";
  }
  const std::string probe = asUser + " sh -c 'touch " + (Data() / "probe").string() + "' 2>/dev/null";
  const bool writable = std::system(probe.c_str()) == 0;
  if (writable) {
    fs::permissions(Data(), fs::perms::owner_all);
    GTEST_SKIP() << "the game can write into a read-only folder here";
  }
  const RunResult run = RunGame(asUser, std::string(kOneLevel) + DataDir() + SummaryArgument());
  fs::permissions(Data(), fs::perms::owner_all);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Summary().value("playerLevel", -1), 6) << run.output;
  EXPECT_EQ(CountLines(run.output, "[error]", "changes are kept in memory only"), 1) << run.output;
  EXPECT_EQ(StoredInt("Player_level"), 5);
}

}  // namespace
}  // namespace app::test
