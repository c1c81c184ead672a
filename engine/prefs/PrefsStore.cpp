/*
 * Holds the preferences in a map in memory, answers reads from it and saves changes to an SQLite
 * database. A set or delete changes the map at once and marks the key dirty; Commit then looks up
 * the current value of each dirty key and sends them all as one transaction. Open settles what
 * backs the store: a writable database, values read from a file that cannot be written, or memory
 * alone. Without a database the same calls still work, and a commit just drops the marks and
 * reports success.
 */
#include "engine/prefs/PrefsStore.h"

#include <bit>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// SQLite's side files, moved together with the database so that they still belong to it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// The stamp has no colons, so it can go into a file name, and its one-second resolution is why
// CorruptName needs a counter.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

// The link itself is looked at, not its target, so a dangling symlink counts as taken. A path that
// cannot be examined counts as absent.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// prefs.sqlite3.corrupt-<stamp>, with a counter when that name is already taken.
fs::path CorruptName(const fs::path& file) {
  const std::string base = file.filename().string() + ".corrupt-" + UtcStamp();
  fs::path candidate = file.parent_path() / base;
  // The counter starts at 2: the bare name is tried first, then the name with -2, then -3. A free
  // name matters because a rename can replace a file already there.
  for (int n = 2; Exists(candidate); ++n) candidate = file.parent_path() / (base + "-" + std::to_string(n));
  return candidate;
}

bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
  return !ec;
}

// A stale -wal left beside a fresh database could be replayed into it, so a side file that cannot be
// moved makes the whole move fail.
bool MoveAside(const fs::path& file, fs::path& moved, std::string& error) {
  moved = CorruptName(file);
  // The database goes first, so a failure here leaves the whole set where it was.
  if (!Rename(file, moved, error)) return false;
  for (const char* suffix : kSideFiles) {
    // += appends to the file name without a separator, giving prefs.sqlite3-wal for prefs.sqlite3,
    // the name under which SQLite looks for it.
    const fs::path side = fs::path(file) += suffix;
    if (Exists(side) && !Rename(side, fs::path(moved) += suffix, error)) return false;
  }
  return true;
}

// Bitwise for floats, so that -0 replaces 0 and a NaN does not look changed on every set.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // An int 1 and a float 1.0 are different values: replacing one with the other changes the stored
  // kind and must be written.
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> db, fs::path file, PrefsMap values, bool persistent,
                       std::chrono::milliseconds busyWait)
    : db_(std::move(db)), file_(std::move(file)), values_(std::move(values)), busyWait_(busyWait),
      persistent_(persistent) {}

// The source is left with a null db_, so the commit in its destructor writes nothing to disk.
PrefsStore::PrefsStore(PrefsStore&& other) noexcept = default;

PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept {
  if (this == &other) return *this;
  // Pending changes belong to the database held now, so they must be written before db_ is
  // replaced and the old connection closes.
  Commit(true);
  db_ = std::move(other.db_);
  file_ = std::move(other.file_);
  values_ = std::move(other.values_);
  dirty_ = std::move(other.dirty_);
  warned_ = std::move(other.warned_);
  busyWait_ = other.busyWait_;
  clearPending_ = other.clearPending_;
  persistent_ = other.persistent_;
  commitFailing_ = other.commitFailing_;
  return *this;
}

// Waits for a busy file, because no later commit can retry these changes.
PrefsStore::~PrefsStore() { Commit(true); }

// Gives a usable store in every case and falls back step by step: writable, read-only, memory
// only. Only a file reported as Corrupt is moved.
PrefsStore PrefsStore::Open(const fs::path& folder, std::chrono::milliseconds busyWait) {
  const fs::path file = folder / kFileName;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return MemoryOnly(file, "cannot create the folder " + folder.string() + ": " + ec.message());
  PrefsOpenResult opened = PrefsDatabase::OpenFile(file, busyWait);
  if (opened.status == PrefsDbStatus::Corrupt) {
    fs::path moved;
    std::string error;
    if (!MoveAside(file, moved, error))
      return MemoryOnly(file, file.string() + " is corrupt (" + opened.message + ") and " + error);
    Log::Error("PrefsStore: " + file.string() + " is corrupt (" + opened.message + "); moved it to " +
               moved.string() + " and started a fresh store");
    // The name is free now, so this creates a new database. Its result goes through the same
    // checks below, and a second Corrupt ends in memory only, not in another move.
    opened = PrefsDatabase::OpenFile(file, busyWait);
  }
  if (opened.status == PrefsDbStatus::Busy)
    return MemoryOnly(file, file.string() + " stayed in use by another program for " +
                                std::to_string(busyWait.count()) + " ms (" + opened.message + ")");
  if (opened.status == PrefsDbStatus::Ok && !opened.db) {
    // Copied because ReadOnly takes the reason as a view while the result that owns the text is
    // handed over.
    const std::string why = opened.message;
    return ReadOnly(file, std::move(opened), why);
  }
  if (opened.status == PrefsDbStatus::Failed && Exists(file)) {
    // the player's progress is still worth reading where it cannot be written
    const std::string why = opened.message;
    // If this read fails too, the checks below report the message of the first open, which tells
    // why the file could not be used.
    PrefsOpenResult read = PrefsDatabase::ReadFile(file, busyWait);
    if (read.status == PrefsDbStatus::Ok) return ReadOnly(file, std::move(read), why);
  }
  if (opened.status != PrefsDbStatus::Ok)
    return MemoryOnly(file, "cannot open " + file.string() + " (" + opened.message + ")");
  return Opened(file, std::move(opened), busyWait);
}

// A row that breaks its kind costs that key only, not the player's other preferences; it stays on
// disk until the key is written again.
PrefsStore PrefsStore::Opened(const fs::path& file, PrefsOpenResult&& opened, std::chrono::milliseconds busyWait) {
  for (const std::string& problem : opened.skipped)
    Log::Warning("PrefsStore: " + file.string() + ": " + problem + "; the key reads as absent");
  // Taken before the move below empties opened.db.
  const bool persistent = opened.db != nullptr;
  // Opening could afford to wait, but a commit inside a frame must not stall it. Commit sets the
  // wait again before each write.
  if (persistent) opened.db->SetBusyWait(std::chrono::milliseconds::zero());
  return PrefsStore(std::move(opened.db), file, std::move(opened.values), persistent, busyWait);
}

PrefsStore PrefsStore::ReadOnly(const fs::path& file, PrefsOpenResult&& read, std::string_view why) {
  Log::Error("PrefsStore: cannot write " + file.string() + " (" + std::string(why) + "); its " +
             std::to_string(read.values.size()) + " values were read and changes are kept in memory only");
  // With no database, Opened makes a store that is not persistent, yet still warns about the
  // skipped rows.
  read.db.reset();
  return Opened(file, std::move(read), std::chrono::milliseconds::zero());
}

PrefsStore PrefsStore::InMemory() { return PrefsStore(nullptr, {}, {}, false, {}); }

PrefsStore PrefsStore::MemoryOnly(const fs::path& file, std::string_view reason) {
  Log::Error("PrefsStore: " + std::string(reason) + "; preferences are kept in memory only");
  return PrefsStore(nullptr, file, {}, false, {});
}

// The pointer leads into values_, so it must not be kept across a set, a delete or a move of the
// store.
const PrefsValue* PrefsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// Kinds are not converted: a key holding a float gives false here. On false, out stays untouched,
// which GetInt relies on.
bool PrefsStore::TryGetInt(std::string_view key, std::int32_t& out) const {
  const PrefsValue* value = Find(key);
  const auto* i = value ? std::get_if<std::int32_t>(value) : nullptr;
  if (i) out = *i;
  return i != nullptr;
}

bool PrefsStore::TryGetFloat(std::string_view key, float& out) const {
  const PrefsValue* value = Find(key);
  const auto* f = value ? std::get_if<float>(value) : nullptr;
  if (f) out = *f;
  return f != nullptr;
}

bool PrefsStore::TryGetString(std::string_view key, std::string& out) const {
  const PrefsValue* value = Find(key);
  const auto* s = value ? std::get_if<std::string>(value) : nullptr;
  if (s) out = *s;
  return s != nullptr;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  // fallback is a local copy that doubles as the output, overwritten only when the key holds an
  // int.
  TryGetInt(key, fallback);
  return fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
  TryGetFloat(key, fallback);
  return fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
  std::string out(fallback);
  TryGetString(key, out);
  return out;
}

// With a range of 0..100 and a fallback of 50, a stored 150 reads as 100 and a stored -5 as 0. An
// absent key or another kind reads as 50.
std::int32_t PrefsStore::GetIntClamped(std::string_view key, std::int32_t fallback, std::int32_t min,
                                       std::int32_t max) const {
  return Checked(key, fallback, min, max, true);
}

// With a range of 0..100 and a fallback of 50, a stored 150 reads as 50, not 100.
std::int32_t PrefsStore::GetIntOrFallback(std::string_view key, std::int32_t fallback, std::int32_t min,
                                          std::int32_t max) const {
  return Checked(key, fallback, min, max, false);
}

// Only the returned value is corrected; the stored one stays as it is. The fallback is returned as
// given, without a range check.
std::int32_t PrefsStore::Checked(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max,
                                 bool clamp) const {
  const PrefsValue* stored = Find(key);
  if (!stored) return fallback;
  const auto* held = std::get_if<std::int32_t>(stored);
  if (!held) {
    const char* kind = std::holds_alternative<float>(*stored) ? "float" : "string";
    // emplace reports true only on the first insertion, so a key read every frame is warned about
    // once, until Forget or DeleteAll lifts the mark.
    if (warned_.emplace(key).second)
      Log::Warning("PrefsStore: key '" + std::string(key) + "' holds a " + kind + ", not an int; it reads as " +
                   std::to_string(fallback));
    return fallback;
  }
  const std::int32_t value = *held;
  if (value >= min && value <= max) return value;
  // A range such as 0..-1, as for an index into an empty list, has no value to clamp to, so a
  // stored 3 reads as the fallback even when clamping.
  const bool empty = max < min;
  const std::int32_t safe = clamp && !empty ? (value < min ? min : max) : fallback;
  if (warned_.emplace(key).second) {
    const std::string range = empty ? "no valid value" : "outside " + std::to_string(min) + ".." + std::to_string(max);
    Log::Warning("PrefsStore: key '" + std::string(key) + "' holds " + std::to_string(value) + ", " + range +
                 "; it reads as " + std::to_string(safe));
  }
  return safe;
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// An unchanged value is not marked, so the many writes of the same counter cost no commit.
void PrefsStore::Set(std::string_view key, PrefsValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Returning here also keeps the warning mark, so setting the same refused value again does not
    // repeat its warning.
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted, so ten sets of one key in a frame become one write of the last value.
  dirty_.emplace(key);
  Forget(key);
}

// A key written again has a value of its own: a refused value of it may be warned about again.
void PrefsStore::Forget(std::string_view key) {
  const auto it = warned_.find(key);
  if (it != warned_.end()) warned_.erase(it);
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // A dirty key with no entry in values_ is how Commit recognises a deletion.
  dirty_.emplace(key);
  Forget(key);
}

// Earlier marks can go because the next commit empties the table first. Keys set after this call
// are marked anew and written after that clearing, in the same transaction.
void PrefsStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  warned_.clear();
  clearPending_ = true;
}

bool PrefsStore::HasUncommittedChanges() const { return clearPending_ || !dirty_.empty(); }

bool PrefsStore::Commit(bool waitIfBusy) {
  if (!HasUncommittedChanges()) return true;
  bool ok = true;
  std::string error;
  if (db_) {
    std::vector<PrefsChange> changes;
    changes.reserve(dirty_.size());
    // Each change points into dirty_ and values_, so neither may be altered until Write returns.
    // Find gives null for a deleted key, which Write takes as a deletion.
    for (const std::string& key : dirty_) changes.push_back({&key, Find(key)});
    db_->SetBusyWait(waitIfBusy ? busyWait_ : std::chrono::milliseconds::zero());
    // A failed Write applies nothing, so dirty_ and clearPending_ can be kept whole and sent again
    // by the next commit.
    ok = db_->Write(clearPending_, changes, error);
  }
  if (ok) {
    dirty_.clear();
    clearPending_ = false;
  }
  ReportCommit(ok, error);
  return ok;
}

// A disk that keeps failing would otherwise log an error every frame: report the first failure and
// the recovery.
void PrefsStore::ReportCommit(bool ok, const std::string& error) {
  // Two failures followed by a success log one error and one recovery message.
  if (!ok && !commitFailing_)
    Log::Error("PrefsStore: cannot commit to " + file_.string() + ": " + error +
               "; the changes are kept and retried at the next commit");
  if (ok && commitFailing_) Log::Info("PrefsStore: commit to " + file_.string() + " succeeded again");
  commitFailing_ = !ok;
}

}  // namespace engine
