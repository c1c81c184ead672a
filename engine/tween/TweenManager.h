#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Owns every tween of one engine and steps the top-level ones once per frame in the Tweens phase.
// A kill only marks the tween (its handle reads inactive at once); it leaves the list at the end of
// the next update loop, so no callback ever runs on a removed tween. Tweens created during the loop
// first run in the next frame.
class TweenManager final : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Registers a new top-level tween; it runs from the next update.
  TweenId Add(std::unique_ptr<TweenNode> node);
  // Null once the tween has been removed.
  TweenNode* Find(TweenId id) const;

  // One step: scaled and unscaled frame time. The phase hook calls it with the engine's time.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Ignored for tweens inside a sequence. With complete, a finite tween first jumps to its end.
  void Kill(TweenNode& node, bool complete);
  int KillTarget(ObjectHandle target, bool complete);
  void KillAll(bool complete);
  // Running top-level tweens of the target, oldest first.
  std::vector<TweenId> FindByTarget(ObjectHandle target) const;
  std::size_t ActiveCount() const;

  // A tween moved into a sequence leaves the top-level list.
  void Nested() { dirty_ = true; }

 private:
  struct Slot {
    std::unique_ptr<TweenNode> node;
    std::uint32_t generation = 0;
  };
  void KillTree(TweenNode& node);
  void Release(TweenNode& node);
  void Compact();

  Engine& engine_;
  EventToken hook_ = 0;
  std::vector<Slot> slots_;  // slot 0 is never used, so an empty id finds nothing
  std::vector<std::uint32_t> freeSlots_;
  std::vector<TweenNode*> running_;
  bool dirty_ = false;
};

}  // namespace engine
