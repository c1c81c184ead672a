#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase;

// Corrupt means the file itself is bad and may be moved aside; Busy means another connection held it
// past the wait; Failed means it could not be reached (unreadable, read-only, out of space). A file
// that is Busy or Failed must be left alone.
enum class PrefsDbStatus { Ok, Corrupt, Busy, Failed };

struct PrefsOpenResult {
  PrefsDbStatus status = PrefsDbStatus::Failed;
  std::string message;                  // why it is not Ok, or why it is read-only
  std::unique_ptr<PrefsDatabase> db;    // set when Ok and writable
  PrefsMap values;                      // every row that fits its kind, when Ok
  std::vector<std::string> skipped;     // why each other row was left out
};

// One pending write: a value to store, or a deletion when value is null.
struct PrefsChange {
  const std::string* key;
  const PrefsValue* value;
};

// The SQLite side of the preferences store: the table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)
// in WAL mode with synchronous=NORMAL. Keys and values only ever reach SQL through bound parameters.
//
// A file another connection holds is waited for, up to the busy wait, in real time: SQLite's locks
// are between processes, outside the game's clock.
class PrefsDatabase {
 public:
  using Wait = std::chrono::milliseconds;

  // Opens or creates the file, checks its integrity and schema and reads every row. Nothing is
  // written to the file (nor to its -wal) until it has passed every check, so a file found corrupt is
  // left exactly as it was found. A file that opens but cannot be written comes back Ok with its
  // values and without db.
  static PrefsOpenResult OpenFile(const std::filesystem::path& file, Wait busyWait);
  // Reads the rows of a file that cannot be opened for writing (a read-only folder, where SQLite
  // cannot make the side files of a WAL database) and writes nothing: Ok gives the values, never db.
  static PrefsOpenResult ReadFile(const std::filesystem::path& file, Wait busyWait);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Applies the changes in one transaction, after deleting every row first when clearFirst is set.
  // On failure nothing is applied and error says why.
  bool Write(bool clearFirst, const std::vector<PrefsChange>& changes, std::string& error);
  // How long a later Write waits for a file another connection holds.
  void SetBusyWait(Wait wait) { busyWait_ = wait; }

 private:
  PrefsDatabase(sqlite3* db, std::filesystem::path file, Wait busyWait);
  static PrefsOpenResult Read(const std::filesystem::path& file, Wait busyWait, bool immutable);
  static int OnBusy(void* self, int attempt);
  void Configure();
  PrefsDbStatus Check(bool& empty, std::string& error);
  PrefsDbStatus CheckSchema(bool& empty, std::string& error);
  PrefsDbStatus LoadAll(PrefsOpenResult& out);
  PrefsDbStatus Prepare(bool empty, std::string& error);
  PrefsDbStatus PrepareStatements(std::string& error);
  bool Run(sqlite3_stmt* stmt);
  bool Apply(bool clearFirst, const std::vector<PrefsChange>& changes);
  bool Upsert(const std::string& key, const PrefsValue& value);
  bool Delete(const std::string& key);
  void ResetStatements();
  PrefsDbStatus Fail(int code, std::string_view what, std::string& error) const;

  sqlite3* db_;
  std::filesystem::path file_;
  Wait busyWait_;
  std::chrono::steady_clock::time_point busySince_;
  bool busyReported_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
