/*
 * Checks that PrefsStore keeps ints, floats and strings in an SQLite file and copes with a file it
 * cannot use. Most tests write through one store, commit or let it go out of scope, then read back
 * through a second store or through RawDb, a separate connection that sees only what was
 * committed. Others damage, lock or write-protect the file before Open: a damaged file is moved
 * aside for a fresh one, while a held or unwritable file stays in place and the store keeps
 * changes in memory. Blocks set when stores and connections close, and many tests depend on that
 * order.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace test;

class PrefsStoreTest : public PrefsFolderTest {
 protected:
  // Lists the databases that were moved aside. Their -wal and -shm files carry the same prefix, so
  // they are left out and one corruption counts as one copy.
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
        found.push_back(entry.path());
    }
    return found;
  }
};

TEST_F(PrefsStoreTest, ValuesSurviveCommitAndReopen) {
  // The quote and the semicolon would break, or run as, a statement pasted together from text, so
  // the key must travel as a plain value.
  const std::string trickyKey = "a'); DROP TABLE prefs; --";
  // The explicit length carries the text past its inner zero byte, where a plain literal would
  // stop after "zero". The 17 bytes are 10 up to the space, 6 of UTF-8 letters and the literal's
  // own closing zero, so the value ends in a zero byte too.
  const std::string binaryText("zero\0byte \xD0\xBF\xD1\x80\xD0\xB8", 17);
  {
    // Neither folder exists yet, so Open has to create the whole path.
    PrefsStore store = PrefsStore::Open(folder_ / "nested" / "data");
    store.SetInt("Player_level", 12);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("volume", 0.75f);
    store.SetString("name", binaryText);
    store.SetString("", "empty key");
    store.SetString(trickyKey, "");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Commit());
  }
  PrefsStore store = PrefsStore::Open(folder_ / "nested" / "data");
  EXPECT_EQ(store.GetInt("Player_level"), 12);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetFloat("volume"), 0.75f);
  EXPECT_EQ(store.GetString("name"), binaryText);
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_TRUE(store.HasKey(trickyKey));
  // An empty string is a stored value: the fallback must not take its place.
  EXPECT_EQ(store.GetString(trickyKey, "absent"), "");
  // Loading the rows must not mark them as changed, or each start would write the file again.
  EXPECT_FALSE(store.HasUncommittedChanges());
}

TEST_F(PrefsStoreTest, OnDiskTableHoldsKindAndValue) {
  {
    // No Commit here: the store writes its changes when the block ends, before the raw connection
    // looks.
    PrefsStore store = PrefsStore::Open(folder_);
    store.SetInt("i", 7);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
  }
  RawDb raw(File());
  // Row gives the kind and the value joined by a bar, or an empty string when the key has no row.
  EXPECT_EQ(raw.Row("i"), "int|7");
  EXPECT_EQ(raw.Row("f"), "float|1.5");
  EXPECT_EQ(raw.Row("s"), "string|text");
  EXPECT_NE(raw.Exec("INSERT INTO prefs VALUES ('x', 'bool', 1)"), SQLITE_OK) << "the kind CHECK is missing";
}

// A save made elsewhere (an older build, a rollback journal instead of WAL) takes this connection's
// writes over several commits: updated, added and deleted rows all reach the file.
TEST_F(PrefsStoreTest, AnExistingSaveOpensAndTakesCommitsOneAfterAnother) {
  fs::create_directories(folder_);
  {
    RawDb raw(File());
    // Built by hand with a rollback journal, so the store meets a table it did not create and a
    // journal mode set by someone else.
    ASSERT_EQ(raw.Exec("PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
                       "CHECK (kind IN ('int','float','string')), value NOT NULL); "
                       "INSERT INTO prefs VALUES ('Player_level', 'int', 41), ('name', 'string', 'Ann'), "
                       "('gone', 'float', 0.5)"),
              SQLITE_OK);
  }
  {
    PrefsStore store = PrefsStore::Open(folder_);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("Player_level"), 41);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_EQ(store.GetFloat("gone"), 0.5f);
    // Several commits on one open store: each has to leave the connection ready for the next.
    for (int level = 42; level <= 44; ++level) {
      store.SetInt("Player_level", level);
      EXPECT_TRUE(store.Commit());
    }
    store.SetFloat("volume", 0.25f);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.Commit());
    // Opened while the store is still open, so the rows seen here came from Commit and not from
    // the destructor.
    RawDb raw(File());
    EXPECT_EQ(raw.Row("Player_level"), "int|44");
    EXPECT_EQ(raw.Row("volume"), "float|0.25");
    EXPECT_EQ(raw.Row("gone"), "");
  }
  PrefsStore reopened = PrefsStore::Open(folder_);
  EXPECT_EQ(reopened.GetInt("Player_level"), 44);
  EXPECT_EQ(reopened.GetString("name"), "Ann");
  EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(PrefsStoreTest, AbsentDiffersFromStoredZero) {
  PrefsStore store = PrefsStore::InMemory();
  std::int32_t i = 42;
  float f = 4.2f;
  std::string s = "kept";
  // A failed TryGet leaves its output alone, so a caller can fill in a default beforehand.
  EXPECT_FALSE(store.TryGetInt("k", i));
  EXPECT_FALSE(store.TryGetFloat("k", f));
  EXPECT_FALSE(store.TryGetString("k", s));
  EXPECT_EQ(i, 42);
  EXPECT_EQ(f, 4.2f);
  EXPECT_EQ(s, "kept");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k", "fallback"), "fallback");

  // Zero is also what a missing value might look like, so HasKey and the -1 fallback have to tell
  // the two apart.
  store.SetInt("k", 0);
  EXPECT_TRUE(store.HasKey("k"));
  EXPECT_TRUE(store.TryGetInt("k", i));
  EXPECT_EQ(i, 0);
  EXPECT_EQ(store.GetInt("k", -1), 0);
}

enum class Kind { Int, Float, String };

// The three values look alike on purpose: only the stored kind, not the content, can make a read
// fail.
void SetAs(PrefsStore& store, Kind kind) {
  if (kind == Kind::Int) store.SetInt("k", 1);
  if (kind == Kind::Float) store.SetFloat("k", 1.f);
  if (kind == Kind::String) store.SetString("k", "1");
}

bool ReadsAs(const PrefsStore& store, Kind kind) {
  std::int32_t i = 0;
  float f = 0;
  std::string s;
  if (kind == Kind::Int) return store.TryGetInt("k", i);
  if (kind == Kind::Float) return store.TryGetFloat("k", f);
  return store.TryGetString("k", s);
}

// Tries all nine pairs of stored and read kind, each on a fresh store. The kind set first always
// differs from the one under test, so traces of the old value would show up as a second readable
// kind.
TEST_F(PrefsStoreTest, ValueReadsOnlyAsItsOwnKind) {
  const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
  for (Kind stored : kinds) {
    for (Kind read : kinds) {
      PrefsStore store = PrefsStore::InMemory();
      SetAs(store, Kind::String == stored ? Kind::Int : Kind::String);  // a set replaces another kind
      SetAs(store, stored);
      EXPECT_EQ(ReadsAs(store, read), stored == read)
          << "stored kind " << static_cast<int>(stored) << ", read kind " << static_cast<int>(read);
    }
  }
  PrefsStore store = PrefsStore::InMemory();
  // Text that looks like a number is still text: both numeric reads return their fallback.
  store.SetString("k", "5");
  EXPECT_EQ(store.GetInt("k", 9), 9);
  EXPECT_EQ(store.GetFloat("k", 9.f), 9.f);
}

TEST_F(PrefsStoreTest, KindChangeReachesTheDisk) {
  {
    PrefsStore store = PrefsStore::Open(folder_);
    store.SetInt("k", 3);
    // Puts an int row on disk first, so the destructor's commit has to replace both kind and value
    // of an existing row.
    store.Commit();
    store.SetString("k", "three");
  }
  PrefsStore store = PrefsStore::Open(folder_);
  std::int32_t i = 0;
  EXPECT_FALSE(store.TryGetInt("k", i));
  EXPECT_EQ(store.GetString("k"), "three");
}

TEST_F(PrefsStoreTest, UncommittedChangesAreNotOnDisk) {
  PrefsStore store = PrefsStore::Open(folder_);
  store.SetInt("kept", 1);
  store.SetInt("doomed", 2);
  store.Commit();
  RawDb raw(File());

  store.SetInt("kept", 10);
  store.SetInt("fresh", 3);
  store.DeleteKey("doomed");
  // Set and deleted between two commits, so this key must never get a row.
  store.SetInt("flash", 4);
  store.DeleteKey("flash");
  // The raw connection still sees the previous commit: the old value, no new row, and the deleted
  // row in place.
  EXPECT_EQ(raw.Row("kept"), "int|1");
  EXPECT_EQ(raw.Row("fresh"), "");
  EXPECT_EQ(raw.Row("doomed"), "int|2");
  EXPECT_TRUE(store.HasUncommittedChanges());

  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(raw.Row("kept"), "int|10");
  EXPECT_EQ(raw.Row("fresh"), "int|3");
  EXPECT_EQ(raw.Row("doomed"), "");
  EXPECT_EQ(raw.Row("flash"), "");
  // Only "kept" and "fresh" remain.
  EXPECT_EQ(raw.Count(), 2);
}

// A change counts only if it alters what is stored. Otherwise a game that sets the same values
// again each frame would write to the disk each frame.
TEST_F(PrefsStoreTest, DeleteMissingKeyAndRewritingAValueLeaveNothingToCommit) {
  PrefsStore store = PrefsStore::Open(folder_);
  store.SetInt("level", 5);
  store.SetFloat("zero", 0.f);
  store.Commit();
  store.DeleteKey("never-set");
  store.SetInt("level", 5);
  store.SetFloat("zero", 0.f);
  EXPECT_FALSE(store.HasUncommittedChanges());
  // 0.f == -0.f is true, so an ordinary comparison would drop this change.
  store.SetFloat("zero", -0.f);  // a different float, bit for bit
  EXPECT_TRUE(store.HasUncommittedChanges());
}

// A write lock held by another connection makes any transaction fail, so a commit that succeeds
// while it is held cannot have started one.
TEST_F(PrefsStoreTest, CommitWithNothingChangedTouchesNoDatabase) {
  PrefsStore store = PrefsStore::Open(folder_);
  store.SetInt("k", 1);
  store.Commit();
  RawDb raw(File());
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
  ASSERT_EQ(raw.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  LogCapture log;
  EXPECT_TRUE(store.Commit());
  // Setting the value already stored must not lead to a transaction either.
  store.SetInt("k", 1);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  raw.Exec("ROLLBACK");
}

TEST_F(PrefsStoreTest, FailedCommitKeepsChangesForTheNextCommit) {
  PrefsStore store = PrefsStore::Open(folder_);
  store.SetInt("level", 1);
  store.SetInt("gone", 1);
  store.Commit();
  RawDb raw(File());
  ASSERT_EQ(raw.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  LogCapture log;

  // One update and one deletion, so both kinds of pending change have to outlive the failed
  // commits.
  store.SetInt("level", 2);
  store.DeleteKey("gone");
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a failing disk is reported once, not every frame";
  EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
  EXPECT_TRUE(store.HasUncommittedChanges());
  // Reads come from memory, so the game goes on with the new value although the disk still has the
  // old one.
  EXPECT_EQ(store.GetInt("level"), 2);

  // Frees the write lock, after which the same pending changes go through without being set again.
  raw.Exec("ROLLBACK");
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.HasUncommittedChanges());
  EXPECT_EQ(raw.Row("level"), "int|2");
  EXPECT_EQ(raw.Row("gone"), "");
}

// The temporary store dies at the end of its statement, and its destructor is the only thing that
// could have written the value.
TEST_F(PrefsStoreTest, DestructorCommits) {
  { PrefsStore::Open(folder_).SetInt("k", 5); }
  EXPECT_EQ(PrefsStore::Open(folder_).GetInt("k"), 5);
}

TEST_F(PrefsStoreTest, MovedStoreCommitsOnce) {
  {
    PrefsStore first = PrefsStore::Open(folder_);
    first.SetInt("a", 1);
    // The pending change to "a" moves along with the connection. The emptied store is destroyed
    // later and must then neither write nor close anything.
    PrefsStore second = std::move(first);
    second.SetInt("b", 2);
    PrefsStore third = PrefsStore::InMemory();
    // Move assignment into a store that is already live: it gives up its in-memory state and takes
    // over the file and both pending changes.
    third = std::move(second);
  }
  PrefsStore store = PrefsStore::Open(folder_);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(PrefsStoreTest, DeleteAllClearsTheFileInTheSameCommit) {
  {
    PrefsStore store = PrefsStore::Open(folder_);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.Commit();
    // Clears only the memory for now. The raw count stays at 2 until the commit, which removes
    // both rows and adds "after" in one go, leaving 1.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("after", 3);
    RawDb raw(File());
    EXPECT_EQ(raw.Count(), 2);
    store.Commit();
    EXPECT_EQ(raw.Count(), 1);
  }
  PrefsStore store = PrefsStore::Open(folder_);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("after"), 3);
}

TEST_F(PrefsStoreTest, FloatsComeBackBitForBit) {
  // Values that a detour through decimal text or a range check could spoil: fractions without an
  // exact binary form, the smallest and largest magnitudes, negative zero and the infinities.
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already rounded to
  // 16777216. SQLite turns a NaN into NULL, which a NOT NULL column rejects, so NaN needs handling
  // of its own.
  const float values[] = {0.1f,
                          1.f / 3.f,
                          -0.f,
                          16777217.f,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          FLT_MAX,
                          -FLT_MAX,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  {
    PrefsStore store = PrefsStore::Open(folder_);
    for (size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
  }
  LogCapture log;
  PrefsStore store = PrefsStore::Open(folder_);
  // None of these values may be mistaken for damage when the file is read.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  for (size_t i = 0; i < std::size(values); ++i) {
    float read = 0;
    ASSERT_TRUE(store.TryGetFloat("f" + std::to_string(i), read)) << i;
    // NaN never equals itself, so it is checked by its nature. The others are compared by their
    // bits, because == would accept 0 for -0.
    if (std::isnan(values[i])) EXPECT_TRUE(std::isnan(read));
    else EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i])) << values[i];
  }
}

// A way to make a file the store cannot use; make writes it at the path where the store will look.
struct CorruptCase {
  const char* name;
  void (*make)(const fs::path& file);
};
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// Bytes from fixed arithmetic, the same on each run. They begin 7, 138, 18, which is not how an
// SQLite file starts.
void Garbage(const fs::path& file) {
  std::string bytes(4096, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
  WriteAll(file, bytes);
}

// 14 bytes, less than the 100 of an SQLite header.
void ShortText(const fs::path& file) { WriteAll(file, "not a database"); }

// The connection closes on return, so the file is complete before the store opens it.
void DatabaseWith(const fs::path& file, const std::string& sql) {
  RawDb raw(file);
  ASSERT_EQ(raw.Exec(sql), SQLITE_OK) << sql;
}

// A sound SQLite file with the right table name but other columns, so checking only that the table
// exists would let it through.
void WrongColumns(const fs::path& file) { DatabaseWith(file, "CREATE TABLE prefs(name TEXT, data BLOB)"); }

// A sound database that belongs to something else: it must be kept, not filled with a prefs table.
void ForeignTables(const fs::path& file) { DatabaseWith(file, "CREATE TABLE scores(player TEXT, points INT)"); }

// The table in the form the store accepts. It ends in a semicolon so that inserts can be appended
// to it.
const std::string kTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL);";

// 200 rows of 500 characters fill about 100 KB over many pages. Cutting the file in half keeps a
// valid header that refers to pages which are gone, so the damage shows only on a look past the
// header.
void TruncatedDatabase(const fs::path& file) {
  {
    RawDb raw(file);
    raw.Exec("BEGIN; " + kTable);
    for (int i = 0; i < 200; ++i)
      raw.Exec("INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 'string', '" + std::string(500, 'x') + "')");
    raw.Exec("COMMIT");
  }
  fs::resize_file(file, fs::file_size(file) / 2);
}

class PrefsCorruptFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsMovedAsideAndAFreshStoreStarts) {
  fs::create_directories(folder_);
  GetParam().make(File());
  // Read before Open, to compare with the copy that is moved aside.
  const std::string original = ReadAll(File());
  {
    LogCapture log;
    PrefsStore store = PrefsStore::Open(folder_);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("k"));
    // Written when this block ends, so the second opening shows that the replacement is a working
    // file and raises no new error.
    store.SetInt("k", 1);
  }
  const std::vector<fs::path> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadAll(copies[0]), original) << "the bad file is kept as it was";
  LogCapture log;
  EXPECT_EQ(PrefsStore::Open(folder_).GetInt("k"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The last argument names each test after its case instead of a number; GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptFileTest,
                         ::testing::Values(CorruptCase{"Garbage", Garbage}, CorruptCase{"ShortText", ShortText},
                                           CorruptCase{"WrongColumns", WrongColumns},
                                           CorruptCase{"ForeignTables", ForeignTables},
                                           CorruptCase{"TruncatedDatabase", TruncatedDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad row must not cost the player every other preference: it reads as absent, the rest stays.
TEST_F(PrefsStoreTest, RowThatBreaksItsKindReadsAsAbsent) {
  // The table's CHECK looks only at the kind and the value column has no type, so SQLite stores
  // each of these as given and the mismatch appears only on reading. 1099511627776 is 2^40, and
  // 1e300 is far above the largest float, about 3.4e38.
  const std::pair<const char*, const char*> badRows[] = {
      {"text in an int row", "('bad', 'int', 'abc')"},
      {"int beyond 32 bits", "('bad', 'int', 1099511627776)"},
      {"float beyond float's range", "('bad', 'float', 1e300)"},
      {"blob in a string row", "('bad', 'string', x'00ff')"},
      {"real in an int row", "('bad', 'int', 2.5)"},
  };
  for (const auto& [name, row] : badRows) {
    // Each row starts from an empty folder, so copies or values of the previous one cannot count
    // here.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    DatabaseWith(File(), kTable + "INSERT INTO prefs VALUES ('level', 'int', 7), " + row);
    {
      LogCapture log;
      PrefsStore store = PrefsStore::Open(folder_);
      EXPECT_EQ(log.Count(LogLevel::Error), 0u) << name;
      // A warning and not an error: the file as a whole is still good and stays in use.
      EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << name;
      EXPECT_TRUE(log.Contains(LogLevel::Warning, File().string())) << name;
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "'bad'")) << name;
      EXPECT_TRUE(store.IsPersistent()) << name;
      EXPECT_FALSE(store.HasKey("bad")) << name;
      EXPECT_EQ(store.GetInt("bad", -1), -1) << name;
      EXPECT_EQ(store.GetInt("level"), 7) << name;
      // The key reads as absent although its row is still on disk, so this write has to replace a
      // row the store did not load.
      store.SetInt("bad", 3);
    }
    EXPECT_TRUE(CorruptCopies().empty()) << name;
    EXPECT_EQ(PrefsStore::Open(folder_).GetInt("bad"), 3) << name << ": a new value replaces the bad row";
  }
}

TEST_F(PrefsStoreTest, SideFilesMoveWithTheCorruptFile) {
  fs::create_directories(folder_);
  Garbage(File());
  // += appends to the file name itself, where / would add a folder level.
  WriteAll(fs::path(File()) += "-wal", "old wal");
  WriteAll(fs::path(File()) += "-shm", "old shm");
  PrefsStore store = PrefsStore::Open(folder_);
  const std::vector<fs::path> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  // The side files take the copy's new name plus their own ending, so SQLite would still find them
  // beside it.
  EXPECT_EQ(ReadAll(fs::path(copies[0]) += "-wal"), "old wal");
  EXPECT_EQ(ReadAll(fs::path(copies[0]) += "-shm"), "old shm");
  // The new store may have a -wal of its own, so only the old contents must be gone. Left beside
  // the fresh database they would belong to a different file.
  EXPECT_NE(ReadAll(fs::path(File()) += "-wal"), "old wal");
}

// The foreign table lives only in the -wal: folding it into the file while checking it would change
// both files before they are moved aside.
TEST_F(PrefsStoreTest, ForeignWalDatabaseIsMovedAsideWithItsWalUnchanged) {
  fs::create_directories(folder_);
  {
    RawDb raw(File());
    raw.Exec("PRAGMA journal_mode=WAL");
    // SQLite normally folds the -wal into the database and deletes it when the last connection
    // closes, which would leave nothing to test.
    raw.KeepWalOnClose();
    ASSERT_EQ(raw.Exec("CREATE TABLE scores(player TEXT, points INT); INSERT INTO scores VALUES ('ann', 3)"),
              SQLITE_OK);
  }
  const fs::path wal = fs::path(File()) += "-wal";
  const std::string originalFile = ReadAll(File());
  const std::string originalWal = ReadAll(wal);
  // With an empty log the comparison at the end would prove nothing.
  ASSERT_FALSE(originalWal.empty());
  LogCapture log;
  PrefsStore store = PrefsStore::Open(folder_);
  // The table exists only in the -wal, so its name in the message shows that the log was read
  // during the check.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scores"));
  const std::vector<fs::path> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadAll(copies[0]), originalFile);
  EXPECT_EQ(ReadAll(fs::path(copies[0]) += "-wal"), originalWal);
}

// Another program holding the file is no sign of corruption: the file stays where it is.
TEST_F(PrefsStoreTest, AFileHeldPastTheWaitIsLeftAloneAndTheStoreRunsInMemory) {
  PrefsStore::Open(folder_).SetInt("level", 9);
  {
    RawDb raw(File());
    // In WAL mode an exclusive transaction alone still lets others read; the exclusive locking
    // mode shuts readers out too.
    ASSERT_EQ(raw.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs"), SQLITE_OK);
    LogCapture log;
    // A short wait, because the lock outlives it in any case and the test has to sit it out.
    PrefsStore store = PrefsStore::Open(folder_, std::chrono::milliseconds(20));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "is in use by another connection; waiting up to 20 ms"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stayed in use by another program for 20 ms"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
    // A locked file and a damaged one both fail to open, but only the damaged one may be moved.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "corrupt"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(CorruptCopies().empty());
    raw.Exec("ROLLBACK");
  }
  // The level saved before the lock is still there once the other connection has closed.
  EXPECT_EQ(PrefsStore::Open(folder_).GetInt("level"), 9);
}

// The lock goes the moment the store starts waiting for it, so the test proves the wait without
// timing anything.
TEST_F(PrefsStoreTest, AFileHeldByAnotherProgramIsWaitedForAndReadOnceReleased) {
  PrefsStore::Open(folder_).SetInt("level", 9);
  // In an optional so that the hook can close the connection early. In exclusive locking mode a
  // rollback would not give the lock back; closing does.
  std::optional<RawDb> raw(std::in_place, File());
  ASSERT_EQ(raw->Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs"), SQLITE_OK);
  int waits = 0;
  LogCapture log;
  std::optional<PrefsStore> store;
  {
    // Runs inside Open, on the line that announces the wait, so the lock is certain to have been
    // met before it goes.
    LogHook hook([&](std::string_view line) {
      if (line.find("is in use by another connection") == std::string_view::npos) return;
      ++waits;
      raw.reset();
    });
    // The minute is only an upper bound: the hook frees the file as soon as the waiting starts.
    store.emplace(PrefsStore::Open(folder_, std::chrono::minutes(1)));
  }
  // One message for the whole wait, not one for each try.
  EXPECT_EQ(waits, 1);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("level"), 9);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  store->SetInt("level", 10);
  EXPECT_TRUE(store->Commit());
}

// Another writer does not stop the reading; the commit of a frame does not wait for it, the
// waiting commit of a pause or a quit does.
TEST_F(PrefsStoreTest, AWriteLockedFileIsReadAtOnceAndAWaitingCommitOutlastsTheLock) {
  PrefsStore::Open(folder_).SetInt("level", 9);
  std::optional<RawDb> raw(std::in_place, File());
  // Keeps out other writers but not readers, so Open can load the values with no wait.
  ASSERT_EQ(raw->Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  LogCapture log;
  PrefsStore store = PrefsStore::Open(folder_, std::chrono::minutes(1));
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("level"), 9);
  store.SetInt("level", 10);
  // Without the waiting flag the commit gives up at once and keeps the change for the call below.
  EXPECT_FALSE(store.Commit());
  {
    // The lock goes only when a wait is announced, so the connection being closed afterwards
    // proves that Commit(true) did wait.
    LogHook hook([&](std::string_view line) {
      if (line.find("is in use by another connection") != std::string_view::npos) raw.reset();
    });
    EXPECT_TRUE(store.Commit(true));
  }
  EXPECT_FALSE(raw.has_value());
  EXPECT_EQ(RawDb(File()).Row("level"), "int|10");
}

struct ReadOnlyCase {
  const char* name;
  bool folderReadOnly;
  bool filesReadOnly;  // the database and its side files
  bool walLeftBehind;  // the last session ended without closing the store
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

// Runs the test once for each mix of protected folder, protected files and leftover -wal.
class PrefsReadOnlyTest : public PrefsStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// What the player has made so far is read even where nothing can be written; the game plays on with
// the changes in memory, said once.
TEST_P(PrefsReadOnlyTest, TheValuesOnDiskAreReadAndChangesStayInMemory) {
  const ReadOnlyCase& param = GetParam();
  PrefsStore::Open(folder_).SetInt("level", 7);
  if (param.walLeftBehind) {
    // Adds a row that stays in the -wal, as after a session that never closed its store.
    RawDb raw(File());
    raw.KeepWalOnClose();
    ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES ('crystals', 'int', 30)"), SQLITE_OK);
  }
  // Taken before the permissions change, as the state the file must still have at the end.
  const std::string before = ReadAll(File());
  // Held until the test ends, so the protection covers the opening, the commits and the last
  // comparison.
  std::vector<std::unique_ptr<PermissionsFor>> perms;
  if (param.filesReadOnly)
    for (const auto& entry : fs::directory_iterator(folder_))
      perms.push_back(std::make_unique<PermissionsFor>(entry.path(), fs::perms::owner_read));
  if (param.folderReadOnly)
    perms.push_back(std::make_unique<PermissionsFor>(folder_, fs::perms::owner_read | fs::perms::owner_exec));
  WithoutFileOverrides asUser;
  // Some users, root above all, may write whatever the permission bits say. The test would then
  // show nothing, so it tries a write and skips if that works.
  if (param.folderReadOnly && CanWriteIn(folder_)) GTEST_SKIP() << "this user writes into a read-only folder";
  // Opened for appending so that the probe does not change the file's contents.
  if (param.filesReadOnly && static_cast<bool>(std::ofstream(File(), std::ios::app)))
    GTEST_SKIP() << "this user writes into a read-only file";

  LogCapture log;
  PrefsStore store = PrefsStore::Open(folder_);
  EXPECT_EQ(store.GetInt("level"), 7);
  // With the log left behind, "crystals" exists only there, so 30 shows that the -wal is read even
  // where nothing can be written.
  EXPECT_EQ(store.GetInt("crystals", -1), param.walLeftBehind ? 30 : -1);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write " + File().string()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "changes are kept in memory only"));
  EXPECT_FALSE(log.Contains("corrupt"));

  store.SetInt("level", 8);
  // With no file to write to, both forms of commit report success and the error is not logged
  // again; the value lives on in memory.
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.Commit(true));
  EXPECT_EQ(store.GetInt("level"), 8);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(ReadAll(File()), before);
}

// The leftover log is combined with the strictest case, where both the folder and the files are
// protected.
INSTANTIATE_TEST_SUITE_P(Folders, PrefsReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFolder", true, false, false},
                                           ReadOnlyCase{"ReadOnlyFile", false, true, false},
                                           ReadOnlyCase{"ReadOnlyFolderAndFiles", true, true, false},
                                           ReadOnlyCase{"ReadOnlyFolderAndFilesAfterACrash", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second copy must not overwrite the first. The two are made moments apart, so a name built
// only from a coarse clock time would come out the same.
TEST_F(PrefsStoreTest, SecondCorruptionGetsItsOwnName) {
  fs::create_directories(folder_);
  ShortText(File());
  PrefsStore::Open(folder_);
  // Overwrites the fresh database that the line before created and closed.
  ShortText(File());
  PrefsStore::Open(folder_);
  EXPECT_EQ(CorruptCopies().size(), 2u);
}

TEST_F(PrefsStoreTest, UnusableFolderFallsBackToMemory) {
  fs::create_directories(folder_);
  // A plain file in the middle of the path makes creating the folder fail for any user, whatever
  // the permissions.
  WriteAll(folder_ / "file", "a file where the folder should be");
  LogCapture log;
  PrefsStore store = PrefsStore::Open(folder_ / "file" / "data");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("k", 4);
  // Memory is all this store has, so a commit has nothing to fail on and the game needs no special
  // case.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.GetInt("k"), 4);
}

}  // namespace
}  // namespace engine
