#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase;

// Corrupt means the file itself is bad and may be moved aside; Failed means it could not be reached
// (locked, unreadable, out of space) and must be left alone.
enum class PrefsDbStatus { Ok, Corrupt, Failed };

struct PrefsOpenResult {
  PrefsDbStatus status = PrefsDbStatus::Failed;
  std::string message;                  // why it is not Ok
  std::unique_ptr<PrefsDatabase> db;    // set when Ok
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
class PrefsDatabase {
 public:
  // Opens or creates the file, checks its integrity and schema and reads every row. Nothing is
  // written to the file (nor to its -wal) until it has passed every check, so a file found corrupt is
  // left exactly as it was found.
  static PrefsOpenResult OpenFile(const std::filesystem::path& file);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Applies the changes in one transaction, after deleting every row first when clearFirst is set.
  // On failure nothing is applied and error says why.
  bool Write(bool clearFirst, const std::vector<PrefsChange>& changes, std::string& error);

 private:
  explicit PrefsDatabase(sqlite3* db);
  PrefsDbStatus Check(bool& empty, std::string& error);
  PrefsDbStatus CheckSchema(bool& empty, std::string& error);
  PrefsDbStatus LoadAll(PrefsOpenResult& out);
  PrefsDbStatus Prepare(bool empty, std::string& error);
  bool Apply(bool clearFirst, const std::vector<PrefsChange>& changes);
  bool Upsert(const std::string& key, const PrefsValue& value);
  bool Delete(const std::string& key);
  void ResetStatements();
  PrefsDbStatus Fail(int code, std::string_view what, std::string& error) const;

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace engine
