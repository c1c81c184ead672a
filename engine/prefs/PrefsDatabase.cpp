#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kColumns =
    "SELECT name || ' ' || upper(type) || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info('prefs')";
// What pragma_table_info reports for the table as kCreateTable makes it.
const std::vector<std::string> kExpectedColumns = {"key TEXT 0 1", "kind TEXT 1 0", "value  1 0"};

// SQLite turns a NaN REAL into NULL, which the table refuses, so a NaN float is kept as this text.
constexpr std::string_view kNaNText = "NaN";

constexpr std::string_view kSqliteHeader("SQLite format 3\0", 16);

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

StatementPtr PrepareStatement(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* stmt = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  return StatementPtr(stmt, &sqlite3_finalize);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  const int bytes = sqlite3_column_bytes(row, column);
  return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

// Runs a statement without parameters and collects the first column of every row.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& out) {
  int code = SQLITE_OK;
  StatementPtr stmt = PrepareStatement(db, sql, code);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) out.push_back(ColumnText(stmt.get(), 0));
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

PrefsDbStatus StatusOf(int code) {
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return PrefsDbStatus::Corrupt;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return PrefsDbStatus::Busy;
  return PrefsDbStatus::Failed;
}

// "file:<absolute path>?immutable=1", the path percent-encoded so that no character of the folder's
// name can be taken for a URI parameter. Immutable: no lock, no -shm, no -wal; the file is read as
// it lies on disk.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  std::string uri = "file:";
  for (const unsigned char c : (ec ? file : absolute).string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?immutable=1";
}

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

const char* SqliteTypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
  }
}

std::optional<PrefsValue> ReadFloat(sqlite3_stmt* row, int type) {
  if (type == SQLITE_TEXT && ColumnText(row, 2) == kNaNText) return std::numeric_limits<float>::quiet_NaN();
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
  const double value = sqlite3_column_double(row, 2);
  // A finite double beyond float's range has no float to become.
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<PrefsValue> ReadValue(std::string_view kind, sqlite3_stmt* row) {
  const int type = sqlite3_column_type(row, 2);
  if (kind == "float") return ReadFloat(row, type);
  if (kind == "string" && type == SQLITE_TEXT) return ColumnText(row, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

// Adds the row to out, or answers why it does not fit: such a row reads as absent.
std::optional<std::string> ReadRow(sqlite3_stmt* row, PrefsMap& out) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT)
    return std::string("a row has a key of type ") + SqliteTypeName(sqlite3_column_type(row, 0));
  std::string key = ColumnText(row, 0);
  const std::string kind = ColumnText(row, 1);
  std::optional<PrefsValue> value = ReadValue(kind, row);
  if (!value)
    return "key '" + key + "' of kind '" + kind + "' holds a value of type " +
           SqliteTypeName(sqlite3_column_type(row, 2)) + " that does not fit its kind";
  out.emplace(std::move(key), std::move(*value));
  return std::nullopt;
}

// SQLite takes a file that is not a database for one in WAL mode when a -wal lies beside it, and
// deletes that -wal on closing; so a file without the SQLite header is judged before SQLite sees it.
// A missing or empty file is a new database; one that cannot be read is left for SQLite to report.
bool LacksSqliteHeader(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return false;
  char head[kSqliteHeader.size()] = {};
  in.read(head, sizeof head);
  return std::string_view(head, static_cast<size_t>(in.gcount())) != kSqliteHeader;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* stmt, const PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    BindText(stmt, 2, "int");
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    BindText(stmt, 2, "float");
    if (std::isnan(*f)) BindText(stmt, 3, kNaNText);
    else sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    BindText(stmt, 2, "string");
    BindText(stmt, 3, std::get<std::string>(value));
  }
}

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* db, std::filesystem::path file, Wait busyWait)
    : db_(db), file_(std::move(file)), busyWait_(busyWait) {}

PrefsDatabase::~PrefsDatabase() {
  for (sqlite3_stmt* stmt : {upsert_, delete_, begin_, commit_, rollback_}) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

PrefsOpenResult PrefsDatabase::OpenFile(const std::filesystem::path& file, Wait busyWait) {
  PrefsOpenResult result;
  if (LacksSqliteHeader(file)) {
    result.status = PrefsDbStatus::Corrupt;
    result.message = "not a database: it does not begin with the SQLite header";
    return result;
  }
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands out a handle even when opening fails; it is closed with the wrapper.
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw, file, busyWait));
  if (code != SQLITE_OK) {
    result.status = db->Fail(code, "open", result.message);
    return result;
  }
  db->Configure();
  bool empty = false;
  result.status = db->Check(empty, result.message);
  if (result.status == PrefsDbStatus::Ok && !empty) result.status = db->LoadAll(result);
  // SQLite opens a write-protected file read-only: its rows are read, and nothing is ever written.
  if (result.status == PrefsDbStatus::Ok && sqlite3_db_readonly(raw, "main") == 1) {
    result.message = "the file is write-protected";
    return result;
  }
  if (result.status == PrefsDbStatus::Ok) result.status = db->Prepare(empty, result.message);
  if (result.status == PrefsDbStatus::Ok) result.db = std::move(db);
  return result;
}

PrefsOpenResult PrefsDatabase::ReadFile(const std::filesystem::path& file, Wait busyWait) {
  if (LacksSqliteHeader(file)) {
    PrefsOpenResult result;
    result.status = PrefsDbStatus::Corrupt;
    result.message = "not a database: it does not begin with the SQLite header";
    return result;
  }
  PrefsOpenResult result = Read(file, busyWait, false);
  // A WAL database cannot be read where its -shm cannot be made; read as immutable it can, without
  // the lock that nobody else could take in such a folder anyway.
  if (result.status != PrefsDbStatus::Failed) return result;
  PrefsOpenResult immutable = Read(file, busyWait, true);
  return immutable.status == PrefsDbStatus::Ok ? std::move(immutable) : std::move(result);
}

PrefsOpenResult PrefsDatabase::Read(const std::filesystem::path& file, Wait busyWait, bool immutable) {
  PrefsOpenResult result;
  const std::string name = immutable ? ImmutableUri(file) : file.string();
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
  PrefsDatabase db(raw, file, busyWait);
  if (code != SQLITE_OK) {
    result.status = db.Fail(code, "open", result.message);
    return result;
  }
  db.Configure();
  bool empty = false;
  result.status = db.Check(empty, result.message);
  if (result.status == PrefsDbStatus::Ok && !empty) result.status = db.LoadAll(result);
  return result;
}

// Until the checks have passed, closing must not checkpoint a -wal into the file.
void PrefsDatabase::Configure() {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(db_, &PrefsDatabase::OnBusy, this);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Waits in small steps until the busy wait has passed since the first refusal of this call; the first
// wait of the connection is logged.
int PrefsDatabase::OnBusy(void* self, int attempt) {
  auto& db = *static_cast<PrefsDatabase*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (attempt == 0) db.busySince_ = now;
  const Wait left = db.busyWait_ - std::chrono::duration_cast<Wait>(now - db.busySince_);
  if (left <= Wait::zero()) return 0;
  if (!db.busyReported_) {
    db.busyReported_ = true;
    try {
      Log::Info("PrefsStore: " + db.file_.string() + " is in use by another connection; waiting up to " +
                std::to_string(db.busyWait_.count()) + " ms");
    } catch (...) {
      // SQLite's callback must not throw; the wait goes on without its line
    }
  }
  sqlite3_sleep(static_cast<int>(std::min<Wait::rep>(left.count(), 10)));
  return 1;
}

// Reads only: a file that fails here is closed untouched.
PrefsDbStatus PrefsDatabase::Check(bool& empty, std::string& error) {
  std::vector<std::string> problems;
  const int code = QueryTexts(db_, "PRAGMA quick_check", problems);
  if (code != SQLITE_OK) return Fail(code, "check integrity", error);
  if (problems.size() != 1 || problems[0] != "ok") {
    error = "integrity check failed: " + Join(problems);
    return PrefsDbStatus::Corrupt;
  }
  return CheckSchema(empty, error);
}

PrefsDbStatus PrefsDatabase::CheckSchema(bool& empty, std::string& error) {
  std::vector<std::string> columns;
  int code = QueryTexts(db_, kColumns, columns);
  if (code != SQLITE_OK) return Fail(code, "read the schema", error);
  if (columns == kExpectedColumns) return PrefsDbStatus::Ok;
  if (!columns.empty()) {
    error = "wrong schema: the prefs table has the columns (" + Join(columns) + ")";
    return PrefsDbStatus::Corrupt;
  }
  std::vector<std::string> objects;
  code = QueryTexts(db_, "SELECT name FROM sqlite_master", objects);
  if (code != SQLITE_OK) return Fail(code, "read the schema", error);
  if (!objects.empty()) {
    // Someone else's database: leave its tables alone rather than add ours to it.
    error = "wrong schema: no prefs table, but (" + Join(objects) + ")";
    return PrefsDbStatus::Corrupt;
  }
  empty = true;
  return PrefsDbStatus::Ok;
}

PrefsDbStatus PrefsDatabase::LoadAll(PrefsOpenResult& out) {
  int code = SQLITE_OK;
  StatementPtr stmt = PrepareStatement(db_, "SELECT key, kind, value FROM prefs", code);
  if (code != SQLITE_OK) return Fail(code, "read the values", out.message);
  while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (std::optional<std::string> problem = ReadRow(stmt.get(), out.values)) out.skipped.push_back(std::move(*problem));
  }
  return code == SQLITE_DONE ? PrefsDbStatus::Ok : Fail(code, "read the values", out.message);
}

// The first writes: WAL mode, the table of a new file, the statements.
PrefsDbStatus PrefsDatabase::Prepare(bool empty, std::string& error) {
  // A new file holds nothing to lose, so it is set up without waiting for the disk (on a first
  // start that was four syncs before the first frame); every write after it is synced as usual.
  int code = empty ? sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) : SQLITE_OK;
  if (code != SQLITE_OK) return Fail(code, "set synchronous mode", error);
  std::vector<std::string> mode;
  code = QueryTexts(db_, "PRAGMA journal_mode=WAL", mode);
  if (code != SQLITE_OK) return Fail(code, "set WAL mode", error);
  if (mode.empty() || mode[0] != "wal")
    Log::Warning("PrefsStore: WAL journal mode refused, using " + (mode.empty() ? std::string("?") : mode[0]));
  if (empty && (code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
    return Fail(code, "create the prefs table", error);
  code = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Fail(code, "set synchronous mode", error);
  // The kind CHECK holds for every row written here (BindValue names one of the three kinds), and
  // SQLite tests it by building a temporary table for the IN list on every upsert: most of a commit.
  code = sqlite3_exec(db_, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Fail(code, "set constraint checks", error);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return PrepareStatements(error);
}

// Every frame with a change commits: its statements are prepared once rather than parsed again.
PrefsDbStatus PrefsDatabase::PrepareStatements(std::string& error) {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {kUpsert, &upsert_}, {kDelete, &delete_}, {"BEGIN IMMEDIATE", &begin_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_}};
  for (const auto& [sql, stmt] : statements) {
    const int code = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr);
    if (code != SQLITE_OK) return Fail(code, "prepare statements", error);
  }
  return PrefsDbStatus::Ok;
}

bool PrefsDatabase::Write(bool clearFirst, const std::vector<PrefsChange>& changes, std::string& error) {
  const bool ok = Run(begin_) && Apply(clearFirst, changes) && Run(commit_);
  if (ok) {
    ResetStatements();
    return true;
  }
  error = sqlite3_errmsg(db_);
  ResetStatements();
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  return false;
}

bool PrefsDatabase::Run(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  return sqlite3_step(stmt) == SQLITE_DONE;
}

bool PrefsDatabase::Apply(bool clearFirst, const std::vector<PrefsChange>& changes) {
  if (clearFirst && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const PrefsChange& change : changes) {
    const bool ok = change.value ? Upsert(*change.key, *change.value) : Delete(*change.key);
    if (!ok) return false;
  }
  return true;
}

// Statements are reset before use rather than after, so that a failed step leaves its message for
// Write to read.
bool PrefsDatabase::Upsert(const std::string& key, const PrefsValue& value) {
  sqlite3_reset(upsert_);
  BindText(upsert_, 1, key);
  BindValue(upsert_, value);
  return sqlite3_step(upsert_) == SQLITE_DONE;
}

bool PrefsDatabase::Delete(const std::string& key) {
  sqlite3_reset(delete_);
  BindText(delete_, 1, key);
  return sqlite3_step(delete_) == SQLITE_DONE;
}

void PrefsDatabase::ResetStatements() {
  for (sqlite3_stmt* stmt : {upsert_, delete_, begin_, commit_, rollback_}) sqlite3_reset(stmt);
}

PrefsDbStatus PrefsDatabase::Fail(int code, std::string_view what, std::string& error) const {
  const char* message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  error = "cannot " + std::string(what) + ": " + message;
  return StatusOf(code);
}

}  // namespace engine
