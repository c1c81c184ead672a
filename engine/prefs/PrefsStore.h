#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsValue.h"

namespace engine {

class PrefsDatabase;
struct PrefsOpenResult;

// The key-value preferences store: typed int, float and string values, each key either absent or
// present with one kind. Reads and writes are served from memory; Commit() writes every change since
// the last commit to "prefs.sqlite3" in one SQLite transaction. The engine commits at the end of every
// frame and at pause and quit, so a crash loses at most the frame in progress.
//
// Opening never fails and never throws. A file that is not a database or has the wrong schema is
// moved aside, as it was found, to "prefs.sqlite3.corrupt-<yyyymmddThhmmss>" (with its -wal and -shm
// side files) and a fresh store starts; a file that cannot be opened at all leaves the store working
// in memory only. Both are logged as errors naming the file. A file that can be read but not written
// (a read-only folder or file) gives its values, and the changes stay in memory, said once in the
// log. A file another program holds is waited for, up to the busy wait, before it is given up. A row
// whose value does not fit its kind (text in an int row, an int beyond 32 bits, a float beyond
// float's range) reads as absent, with a warning naming the file and the key; the other rows are
// kept.
class PrefsStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite3";
  // Long enough for another program's transaction or checkpoint, short enough for a start-up.
  static constexpr std::chrono::milliseconds kBusyWait{2000};

  // The store of <folder>/prefs.sqlite3; the folder is created when missing. busyWait bounds the wait
  // for a file another connection holds, at opening and at a waiting commit.
  static PrefsStore Open(const std::filesystem::path& folder, std::chrono::milliseconds busyWait = kBusyWait);
  // A store with no file, for tests and headless runs: the same behaviour, nothing outlives it.
  static PrefsStore InMemory();

  PrefsStore(PrefsStore&& other) noexcept;
  PrefsStore& operator=(PrefsStore&& other) noexcept;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();  // commits

  // True and out set when the key holds a value of that kind; a value of another kind reads as absent
  // and leaves out as it was.
  bool TryGetInt(std::string_view key, std::int32_t& out) const;
  bool TryGetFloat(std::string_view key, float& out) const;
  bool TryGetString(std::string_view key, std::string& out) const;

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // Checked reads of an int that the game uses as a number, a count, an index or a choice: a stored
  // value outside [min, max] never reaches the caller. GetIntClamped reads it as the nearer bound
  // (a level below 1 is 1), GetIntOrFallback as the fallback (an unknown choice is the default one).
  // A value of another kind reads as the fallback. Either logs one warning naming the key, repeated
  // only after the key has been written again. An absent key reads as the fallback, silently; an
  // empty range (max < min) holds no value.
  std::int32_t GetIntClamped(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max) const;
  std::int32_t GetIntOrFallback(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max) const;

  // A set replaces whatever the key held, of any kind.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);  // a missing key: nothing happens
  void DeleteAll();

  // Writes the changes since the last commit in one transaction; with no change it does nothing.
  // When the write fails the error is logged, the changes stay pending for the next commit and the
  // answer is false. The commit of every frame does not wait for a file another program holds (it
  // tries again the next frame); a waiting commit (pause, quit) waits up to the busy wait.
  bool Commit(bool waitIfBusy = false);
  bool HasUncommittedChanges() const;

  // False for the in-memory store and for a store whose file could not be opened or written.
  bool IsPersistent() const { return persistent_; }
  // <folder>/prefs.sqlite3, or empty for the in-memory store.
  const std::filesystem::path& FilePath() const { return file_; }

 private:
  PrefsStore(std::unique_ptr<PrefsDatabase> db, std::filesystem::path file, PrefsMap values, bool persistent,
             std::chrono::milliseconds busyWait);
  static PrefsStore MemoryOnly(const std::filesystem::path& file, std::string_view reason);
  static PrefsStore ReadOnly(const std::filesystem::path& file, PrefsOpenResult&& read, std::string_view why);
  static PrefsStore Opened(const std::filesystem::path& file, PrefsOpenResult&& opened,
                           std::chrono::milliseconds busyWait);
  const PrefsValue* Find(std::string_view key) const;
  std::int32_t Checked(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max,
                       bool clamp) const;
  void Forget(std::string_view key);
  void Set(std::string_view key, PrefsValue value);
  void ReportCommit(bool ok, const std::string& error);

  std::unique_ptr<PrefsDatabase> db_;
  std::filesystem::path file_;
  PrefsMap values_;
  std::set<std::string, std::less<>> dirty_;  // keys set or deleted since the last commit
  mutable std::set<std::string, std::less<>> warned_;  // keys whose stored value was refused, once each
  std::chrono::milliseconds busyWait_{0};
  bool clearPending_ = false;                 // DeleteAll since the last commit
  bool persistent_ = false;
  bool commitFailing_ = false;
};

}  // namespace engine
