#pragma once
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/AppFacts.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RandomSource.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;
class AssetDatabase;

// The steps of one frame, in order. Modules hook into the step they own.
enum class FramePhase { Input, Update, Routines, Tweens, Tasks, LateUpdate, Render, EndOfFrame, Commit, Count };

// A module that lives as long as the engine (tweens, routines, input, preferences ...).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// Owns one running game: time, scenes, assets, the frame loop and the module services.
// Exactly one engine is current at a time; static facades (Time, Random, Application ...) read it.
class Engine {
 public:
  // Without a real-time clock of its own, real time is read from the frame clock.
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>(), std::unique_ptr<Clock> realTime = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Headless: advance the manual clock by dt and run one frame of dt.
  void Step(double dt = 1.0 / 60.0);
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Runs frames of dt until the predicate holds or the simulated time runs out; true when it held.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60.0);
  // One frame with the frame time measured on the clock (the window shell's loop).
  void Frame();
  // The next Frame measures its time from now: time the application spent suspended is no frame time.
  void RestartFrameClock() { lastNow_ = clock_->Now(); }

  TimeState& GetTime() { return time_; }
  RandomSource& GetRandom() { return random_; }
  Clock& GetClock() { return *clock_; }
  ManualClock* GetManualClock() { return clock_->IsManual() ? static_cast<ManualClock*>(clock_.get()) : nullptr; }
  // Real (steady) time: deadlines of HTTP requests and the timers of tasks. On a device it is the
  // frame clock; a headless run reads the system's steady clock here while its frames run on a
  // manual clock, and a test may give it a manual clock of its own and move it by hand.
  Clock& RealTime() { return realTime_ ? *realTime_ : *clock_; }
  RealTimeHold HoldRealTime() { return RealTimeHold(realTimeHolds_); }
  bool IsWaitingOnRealTime() const { return *realTimeHolds_ > 0; }
  SceneManager& Scenes() { return *scenes_; }
  AssetDatabase& Assets() { return *assets_; }
  IAppFacts& App() { return *app_; }
  void SetAppFacts(std::unique_ptr<IAppFacts> facts) { app_ = std::move(facts); }
  // Puts other facts in place and hands back the ones they replace.
  std::unique_ptr<IAppFacts> ReplaceAppFacts(std::unique_ptr<IAppFacts> facts) {
    std::swap(app_, facts);
    return facts;
  }
  Event<>& LowMemoryEvent() { return lowMemory_; }
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  bool InFrame() const { return inFrame_; }
  // Asks that the next frame be no longer than a device's: something acts in it (a finger about to
  // touch the screen). A shell that takes longer frames while the game only waits reads this.
  void KeepNextFrameShort() { nextFrameShort_ = true; }
  bool NextFrameIsShort() const { return nextFrameShort_; }

  // Hooks run in registration order within their phase.
  EventToken AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(FramePhase phase, EventToken token);

  // Services: created on first request with a constructor taking Engine&, destroyed in reverse order.
  template <class T>
  T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    return AddService(std::make_unique<T>(*this));
  }
  // Services are looked up many times a frame: the type's own record is compared by address first,
  // since comparing two different types by name costs a string compare each.
  template <class T>
  T* FindService() const {
    const std::type_info& wanted = typeid(T);
    for (const auto& [type, service] : services_)
      if (type == &wanted) return static_cast<T*>(service.get());
    for (const auto& [type, service] : services_)  // the same type, recorded by another library
      if (*type == wanted) return static_cast<T*>(service.get());
    return nullptr;
  }
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    services_.emplace_back(&typeid(T), std::move(service));
    return *raw;
  }

  // Raised for each new component just before its Awake (field injection hooks in here).
  Event<Component&>& ComponentCreated() { return componentCreated_; }
  // Raised for each component leaving the enabled state (disabled, deactivated or destroyed), before
  // its OnDisable, while it is still whole (routines of the component stop here).
  Event<Component&>& ComponentDisabled() { return componentDisabled_; }

  // Destruction is deferred to the end of the frame (or to the next frame's end outside frames).
  void Destroy(Object* object);
  void FlushDestroyed();

  // While a construction scope is open, new components wait for Awake/OnEnable until the scope closes,
  // so that authored fields are in place before the first hook runs.
  void BeginConstruction();
  void EndConstruction();
  bool Constructing() const { return constructionDepth_ > 0; }

 private:
  friend class GameObject;
  friend class Component;
  void RunFrame(double wallDelta);
  void RunPhase(FramePhase phase);
  static bool IsDoomed(const Component& c);
  void RunStarts();
  void RunUpdates(bool late);
  void CompactUpdateList();
  static bool NeedsNoUpdates(const Component& c);
  void LeaveUpdates(Component& c);
  void Register(Component& component);    // entered the enabled state
  void Unregister(Component& component);  // left it
  void QueueRefresh(GameObject& object);

  static Engine* current_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Clock> realTime_;  // null: the frame clock
  std::shared_ptr<int> realTimeHolds_ = std::make_shared<int>(0);
  double lastNow_ = 0;
  TimeState time_;
  RandomSource random_;
  std::unique_ptr<IAppFacts> app_;
  Event<> lowMemory_;
  Event<Component&> componentCreated_;
  Event<Component&> componentDisabled_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<EngineService>>> services_;
  std::vector<Event<>> phaseHooks_;
  std::vector<Component*> updateList_;
  bool updateListDirty_ = false;
  std::vector<ObjectHandle> startQueue_;
  std::vector<ObjectHandle> destroyQueue_;
  std::vector<ObjectHandle> refreshQueue_;
  int constructionDepth_ = 0;
  bool inFrame_ = false;
  bool nextFrameShort_ = false;
  bool quitRequested_ = false;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<AssetDatabase> assets_;
};

}  // namespace engine
