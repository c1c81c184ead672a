#pragma once
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

// The analytics transport of the stand-in: one JSON object per call, appended as a line to a file
// and written to the log. Calls made before the file is opened wait for it. A file that cannot be
// appended to (a read-only data folder) is said once; the calls still reach the log.
class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void Open(const std::filesystem::path& folder);
  bool IsOpen() const { return !file_.empty(); }
  const std::filesystem::path& FilePath() const { return file_; }
  void Write(const nlohmann::json& entry);

 private:
  void Append(const nlohmann::json& entry);

  std::filesystem::path file_;
  std::vector<nlohmann::json> waiting_;
  bool appendFailed_ = false;
};
