#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "content/TesseraGameConfig.h"
#include "core/TimedHttpRequest.h"

// The remote layer of the game settings: a JSON document holding "game_settings", fetched with
// a GET. The last good copy is kept in the data folder and stands in whenever a fetch fails or
// brings back something broken.
class RemoteSettings {
 public:
  static constexpr const char* kCacheFileName = "game_settings.remote.json";

  RemoteSettings(std::string url, double timeoutSeconds, std::filesystem::path dataFolder);

  void Start();
  // True once the layer is settled: the fetched document or the cached copy has been laid over
  // config (or neither could be had, which is logged).
  bool Poll(const TesseraGameConfig& defaults, TesseraGameConfig& config);
  bool IsDone() const { return done_; }
  bool UsedCache() const { return usedCache_; }
  std::filesystem::path CachePath() const { return dataFolder_ / kCacheFileName; }
  void Cancel();
  // The GET in flight; null before Start().
  std::shared_ptr<engine::HttpRequest> Request() const { return request_ ? request_->Request() : nullptr; }

 private:
  bool ApplyFetched(const std::string& body, const TesseraGameConfig& defaults, TesseraGameConfig& config);
  void ApplyCache(const TesseraGameConfig& defaults, TesseraGameConfig& config);
  void WriteCache(const std::string& body) const;

  std::string url_;
  double timeoutSeconds_;
  std::filesystem::path dataFolder_;
  std::optional<Vantorel::Core::TimedHttpRequest> request_;
  bool done_ = false;
  bool usedCache_ = false;
};
