/*
 * Fetches the remote settings document over repeated polls. Start creates the request; Poll waits
 * for it, lays the body over the config and saves it as the cache. When the request fails or the
 * body cannot be applied, the cached copy is tried instead. The outcome is settled once, after
 * which Poll returns true and leaves the config alone.
 */
#include "publisher/RemoteSettings.h"

#include <fstream>
#include <system_error>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "publisher/PublisherSettings.h"

namespace {
const std::string kLogPrefix = "game settings: ";
}  // namespace

RemoteSettings::RemoteSettings(std::string url, double timeoutSeconds, std::filesystem::path dataFolder)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), dataFolder_(std::move(dataFolder)) {}

// A repeated call, or one after the layer has settled, does nothing, so an object makes at most
// one request.
void RemoteSettings::Start() {
  if (!request_ && !done_) request_.emplace(engine::HttpMethod::Get, url_, timeoutSeconds_);
}

void RemoteSettings::Cancel() {
  if (request_) request_->Cancel();
}

bool RemoteSettings::Poll(const TesseraGameConfig& defaults, TesseraGameConfig& config) {
  if (done_) return true;
  // Without a Start there is no request, and polling keeps returning false.
  if (!request_ || !request_->Poll()) return false;
  // Set before the result is looked at, because every path below settles the layer; a failed fetch
  // is not tried again.
  done_ = true;
  const engine::HttpResult& result = request_->Result();
  if (!result.Ok()) {
    const std::string why = result.networkError ? result.error : "status " + std::to_string(result.status);
    engine::Log::Warning(kLogPrefix + "the fetch of " + url_ + " failed (" + why + ")");
  } else if (ApplyFetched(result.body, defaults, config)) {
    // Only a body that parsed and held the settings object gets here. It is stored as received,
    // invalid values included, and these are checked again when the copy is read.
    WriteCache(result.body);
    engine::Log::Info(kLogPrefix + "remote settings from " + url_ + " applied");
    return true;
  }
  // Reached by a failed request and by a rejected body alike. ApplyFetched changes nothing when it
  // returns false, so the cached copy goes onto an untouched config.
  ApplyCache(defaults, config);
  return true;
}

bool RemoteSettings::ApplyFetched(const std::string& body, const TesseraGameConfig& defaults,
                                  TesseraGameConfig& config) {
  const engine::JsonReader::Result text = engine::JsonReader::Parse(body, url_);
  if (!text.ok) {
    engine::Log::Error(kLogPrefix + text.error + "; the document is ignored");
    return false;
  }
  if (!PublisherSettings::Apply(text.value, url_, defaults, config)) {
    engine::Log::Error(kLogPrefix + url_ + ": holds no \"game_settings\" object; the document is ignored");
    return false;
  }
  return true;
}

void RemoteSettings::ApplyCache(const TesseraGameConfig& defaults, TesseraGameConfig& config) {
  std::error_code error;
  if (!std::filesystem::exists(CachePath(), error)) {
    engine::Log::Warning(kLogPrefix + "no cached copy of the remote settings; the local settings stay");
    return;
  }
  const engine::JsonReader::Result text = engine::JsonReader::ReadFile(CachePath());
  if (text.ok && PublisherSettings::Apply(text.value, CachePath().string(), defaults, config)) {
    usedCache_ = true;
    engine::Log::Info(kLogPrefix + "the cached remote settings " + CachePath().string() + " are used");
    return;
  }
  engine::Log::Error(kLogPrefix + (text.ok ? CachePath().string() + ": holds no \"game_settings\" object" : text.error) +
                     "; the cached copy is ignored");
}

void RemoteSettings::WriteCache(const std::string& body) const {
  // Written aside and renamed, so that a crash mid-write leaves the previous good copy.
  std::error_code error;
  // The error is not looked at here: if the folder is missing, the stream below fails to open and
  // the flush test reports it.
  std::filesystem::create_directories(dataFolder_, error);
  const std::filesystem::path temporary = CachePath().string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << body;
    // Flushing pushes out the buffered bytes, so a failed write shows up here, before the rename
    // could replace the good copy.
    if (!out.flush()) {
      engine::Log::Error(kLogPrefix + "cannot write " + temporary.string());
      return;
    }
  }
  std::filesystem::rename(temporary, CachePath(), error);
  if (error) engine::Log::Error(kLogPrefix + "cannot replace " + CachePath().string() + ": " + error.message());
}
