/*
 * Writes each entry to the log at once, and to the file as soon as Open has set its path; entries
 * held until then go out first, in call order.
 */
#include "publisher/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

void AnalyticsLog::Open(const std::filesystem::path& folder) {
  std::error_code error;
  // A failure here is not reported; it shows when Append cannot write.
  std::filesystem::create_directories(folder, error);
  file_ = folder / kFileName;
  for (const nlohmann::json& entry : waiting_) Append(entry);
  waiting_.clear();
}

void AnalyticsLog::Write(const nlohmann::json& entry) {
  engine::Log::Info("Analytics: " + entry.dump());
  if (IsOpen())
    Append(entry);
  else
    waiting_.push_back(entry);
}

void AnalyticsLog::Append(const nlohmann::json& entry) {
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << entry.dump() << '\n';
  if (out.flush()) {
    // A success rearms the message, so a later failure is logged again.
    appendFailed_ = false;
    return;
  }
  if (!appendFailed_)
    engine::Log::Error("Analytics: cannot append to " + file_.string() + "; analytics go to the log only");
  appendFailed_ = true;
}
