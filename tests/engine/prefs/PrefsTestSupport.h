#pragma once
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, independent connection: what another process would find on disk.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  // Closing then leaves the -wal as it is instead of folding it into the database.
  void KeepWalOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

  // "kind|value" of the key, or "" when there is no row.
  std::string Row(const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT kind || '|' || value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string row;
    if (sqlite3_step(stmt) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return row;
  }

  int Count() {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return count;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Calls back with every log line while it lives (the lines still reach any capture).
class LogHook {
 public:
  explicit LogHook(std::function<void(std::string_view)> onLine) : saved_(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Info);
    Log::SetSink([onLine = std::move(onLine)](LogLevel, std::string_view text) { onLine(text); });
  }
  ~LogHook() {
    Log::SetSink({});
    Log::SetMinLevel(saved_);
  }
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;

 private:
  LogLevel saved_;
};

// Root passes every permission check, so a test run as root would write into a read-only folder.
// Dropping the overrides from this thread's effective capabilities makes the folder read-only for it
// too (SQLite does its file work on the calling thread); they come back when this goes.
class WithoutFileOverrides {
 public:
  WithoutFileOverrides() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
    for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      dropped[cap / 32].effective &= ~(1u << (cap % 32));
    active_ = syscall(SYS_capset, &header_, dropped) == 0;
  }
  ~WithoutFileOverrides() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutFileOverrides(const WithoutFileOverrides&) = delete;
  WithoutFileOverrides& operator=(const WithoutFileOverrides&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

// Whether this thread can still make a file in the folder, whatever its permissions say.
inline bool CanWriteIn(const fs::path& folder) {
  const fs::path probe = folder / "write-probe";
  const bool made = static_cast<bool>(std::ofstream(probe));
  std::error_code ec;
  fs::remove(probe, ec);
  return made;
}

// Permissions of a path, put back as they were when this goes.
class PermissionsFor {
 public:
  PermissionsFor(fs::path path, fs::perms perms) : path_(std::move(path)), saved_(fs::status(path_).permissions()) {
    fs::permissions(path_, perms);
  }
  ~PermissionsFor() {
    std::error_code ec;
    fs::permissions(path_, saved_, ec);
  }
  PermissionsFor(const PermissionsFor&) = delete;
  PermissionsFor& operator=(const PermissionsFor&) = delete;

 private:
  fs::path path_;
  fs::perms saved_;
};

// A data folder of the test's own, removed before and after it.
class PrefsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = fs::temp_directory_path() / ("pop-prefs-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / "prefs.sqlite3"; }

  fs::path folder_;
};

}  // namespace engine::test
