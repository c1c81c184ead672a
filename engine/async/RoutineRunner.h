#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Engine.h"

namespace engine {

class Component;

// Steps every routine once per frame in the Routines step, in the order they were started. A
// routine belongs to its owner: it stops (its frame is destroyed, locals included) the moment the
// owner is disabled, deactivated or destroyed, so it never resumes on a dead owner.
class RoutineRunner final : public EngineService {
 public:
  explicit RoutineRunner(Engine& engine);
  ~RoutineRunner() override;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine at once up to its first wait. An owner that is not active and enabled cannot
  // run routines: the routine is discarded with a warning and the handle is empty.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle routine);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle routine) const;
  size_t RunningCount() const;
  size_t RunningCount(const Component& owner) const;

 private:
  friend class RoutinePromise;
  struct Entry {
    std::uint64_t id = 0;
    ObjectHandle owner;
    std::coroutine_handle<RoutinePromise> frame;
    std::uint64_t parent = 0;  // the routine that awaits this one as its nested child
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };

  bool AwaitNested(std::uint64_t parentId, Routine child);
  Entry& Add(ObjectHandle owner, Routine routine, std::uint64_t parent);
  void Tick();
  void Step(Entry& entry);
  bool IsReady(const Entry& entry) const;
  void Resume(Entry& entry);
  void Finish(Entry& entry, bool completed);
  void ResumeWaitersOf(std::uint64_t id);
  void StopEntry(Entry& entry);
  void Compact();
  Entry* Find(std::uint64_t id) const;
  static std::uint64_t OwnerKey(ObjectHandle owner);

  Engine& engine_;
  EventToken phaseHook_ = 0;
  EventToken disabledHook_ = 0;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, size_t> perOwner_;  // live routines by owner
  int depth_ = 0;  // resumes and passes in progress; entries are only erased at depth 0
  bool ticking_ = false;
};

// Facades over the current engine's runner.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(RoutineHandle routine);
void StopAllRoutines(const Component& owner);

}  // namespace engine
