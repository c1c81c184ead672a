#pragma once
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// The engine's preferences: one store per engine, opened in the data folder the first time it is
// asked for. Every write of a frame is committed in one transaction in the frame's Commit phase; the
// shell calls Save() when the application is paused, and the store commits once more when the engine
// shuts down (quit). A crash therefore loses at most the frame in progress.
class PrefsService : public EngineService {
 public:
  // <data folder>/prefs.sqlite3, the data folder being the engine's persistent-data path.
  explicit PrefsService(Engine& engine);
  // A store made elsewhere (PrefsStore::InMemory() for runs that must leave nothing behind).
  PrefsService(Engine& engine, PrefsStore store);
  ~PrefsService() override;
  PrefsService(const PrefsService&) = delete;
  PrefsService& operator=(const PrefsService&) = delete;

  PrefsStore& Store() { return store_; }
  // Commits now: at pause, and whenever the caller cannot wait for the end of the frame.
  bool Save() { return store_.Commit(true); }

 private:
  Engine& engine_;
  PrefsStore store_;
  EventToken commitHook_;
};

}  // namespace engine
