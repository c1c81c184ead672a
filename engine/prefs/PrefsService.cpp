#include "engine/prefs/PrefsService.h"

namespace engine {

PrefsService::PrefsService(Engine& engine) : PrefsService(engine, PrefsStore::Open(engine.App().PersistentDataPath())) {}

PrefsService::PrefsService(Engine& engine, PrefsStore store)
    : engine_(engine), store_(std::move(store)),
      commitHook_(engine.AddPhaseHook(FramePhase::Commit, [this] { store_.Commit(); })) {}

// The store's own destructor makes the last commit.
PrefsService::~PrefsService() { engine_.RemovePhaseHook(FramePhase::Commit, commitHook_); }

}  // namespace engine
