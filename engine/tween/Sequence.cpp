/*
 * Turns calls on a sequence handle into edits of its timeline. Open finds a node that has not
 * started, Adopt vets the tween to be added, and the node then does the placing. A refused call
 * leaves the timeline as it was and still returns the handle, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A dead handle gives null without a warning, while a started sequence logs one naming the
// operation.
SequenceNode* Sequence::Open(const char* operation) {
  TweenNode* node = Node();
  if (!node) return nullptr;
  if (node->Started()) {
    Log::Warning(std::string("Sequence ") + operation + " ignored: the sequence has already started");
    return nullptr;
  }
  return dynamic_cast<SequenceNode*>(node);
}

bool Sequence::Adopt(SequenceNode& sequence, const Tween& tween, TweenNode*& child) {
  TweenManager* manager = Manager();
  child = manager ? manager->Find(tween.Id()) : nullptr;
  // The parent test keeps a tween in at most one sequence.
  if (!child || child->Killed() || child->Started() || child->parent || child == &sequence) {
    Log::Warning("Sequence ignored a tween that is killed, running or already in a sequence");
    return false;
  }
  // The parent is set only later, by PlaceNode; this just flags the list, and the manager drops
  // parented tweens from it at its next Compact.
  manager->Nested();
  return true;
}

template <class Place>
Sequence& Sequence::AddTween(const char* operation, const Tween& tween, Place place) {
  TweenNode* child = nullptr;
  // Open runs first, so a closed sequence leaves the tween untouched.
  if (SequenceNode* sequence = Open(operation); sequence && Adopt(*sequence, tween, child)) place(*sequence, *child);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  return AddTween("Append", tween, [](SequenceNode& s, TweenNode& child) { s.Append(child); });
}

Sequence& Sequence::Join(const Tween& tween) {
  return AddTween("Join", tween, [](SequenceNode& s, TweenNode& child) { s.Join(child); });
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  return AddTween("Insert", tween, [at](SequenceNode& s, TweenNode& child) { s.Insert(at, child); });
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceNode* sequence = Open("AppendInterval")) sequence->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceNode* sequence = Open("AppendCallback")) sequence->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
  if (SequenceNode* sequence = Open("JoinCallback")) sequence->JoinCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (SequenceNode* sequence = Open("InsertCallback")) sequence->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
