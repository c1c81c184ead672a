#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::uint32_t NextGeneration() {
  static std::atomic<std::uint32_t> last{0};
  return ++last;
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), slots_(1) {
  hook_ = engine_.AddPhaseHook(FramePhase::Tweens, [this] {
    const TimeState& time = engine_.GetTime();
    Update(time.deltaTime, time.unscaledDeltaTime);
  });
}

// Nothing is raised at shutdown: the objects the callbacks talk to may already be gone.
TweenManager::~TweenManager() { engine_.RemovePhaseHook(FramePhase::Tweens, hook_); }

TweenId TweenManager::Add(std::unique_ptr<TweenNode> node) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.generation = NextGeneration();
  node->id = {index, slot.generation};
  running_.push_back(node.get());
  slot.node = std::move(node);
  return slot.node->id;
}

TweenNode* TweenManager::Find(TweenId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.node.get() : nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenNode* node = running_[i];
    if (node->Killed() || node->parent || node->paused) continue;
    const double dt = static_cast<double>(node->ignoreTimeScale ? unscaledDeltaTime : deltaTime) * node->timeScale;
    if (!node->Advance(dt)) {
      node->MarkLost();  // the target is gone: no callbacks
      dirty_ = true;
    } else if (node->Completed() && !node->Killed()) {
      KillTree(*node);
    }
  }
  Compact();
}

void TweenManager::Kill(TweenNode& node, bool complete) {
  if (node.Killed() || node.parent) return;
  // a tween asked to complete from inside its own update is only killed
  if (complete && !node.Infinite() && !node.Completed() && !node.Running()) {
    if (!node.Complete()) {
      node.MarkLost();
      dirty_ = true;
      return;
    }
    if (node.Killed()) return;
  }
  KillTree(node);  // removed at the end of the next update, never under a running callback
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
  int killed = 0;
  for (TweenId id : FindByTarget(target)) {
    if (TweenNode* node = Find(id)) {
      Kill(*node, complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  const std::vector<TweenNode*> all = running_;
  for (TweenNode* node : all) Kill(*node, complete);
}

std::vector<TweenId> TweenManager::FindByTarget(ObjectHandle target) const {
  std::vector<TweenId> found;
  if (!target) return found;
  for (const TweenNode* node : running_)
    if (!node->Killed() && !node->parent && node->target == target) found.push_back(node->id);
  return found;
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const TweenNode* n) { return !n->Killed() && !n->parent; }));
}

// Whatever a sequence holds is killed with it, the inner tweens' kill callbacks first.
void TweenManager::KillTree(TweenNode& node) {
  node.MarkKilled();
  dirty_ = true;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    TweenNode& child = *node.Child(i);
    if (!child.Lost()) KillTree(child);
  }
  node.Raise(&TweenCallbacks::onKill);
}

void TweenManager::Release(TweenNode& node) {
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Release(*node.Child(i));
  const std::uint32_t index = node.id.index;
  slots_[index].generation = 0;
  slots_[index].node.reset();
  freeSlots_.push_back(index);
}

void TweenManager::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  // Tweens adopted by a sequence leave the list first: releasing a killed sequence frees them, and
  // a sequence made before its tweens sits ahead of them in the list.
  std::erase_if(running_, [](const TweenNode* node) { return node->parent != nullptr; });
  std::erase_if(running_, [this](TweenNode* node) {
    if (!node->Killed()) return false;
    Release(*node);
    return true;
  });
}

}  // namespace engine
