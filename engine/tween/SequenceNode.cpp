/*
 * Builds a timeline of items sorted by start time and plays it by moving a playhead. Placing an
 * item can extend the end and with it the pass duration. ApplyPass turns pass time into a playhead
 * position and walks the items forwards or backwards, driving the children by position.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceNode::SequenceNode() : TweenNode(0, Ease::Linear) {}

void SequenceNode::Append(TweenNode& child) { PlaceNode(end_, child); }
void SequenceNode::Join(TweenNode& child) { PlaceNode(lastAt_, child); }
void SequenceNode::Insert(double at, TweenNode& child) { PlaceNode(std::max(0.0, at), child); }

// A Join after an interval starts where the interval starts, since lastAt_ takes the old end.
void SequenceNode::AppendInterval(float seconds) {
  lastAt_ = end_;
  end_ += std::max(0.f, seconds);
  duration = static_cast<float>(end_);
}

void SequenceNode::AppendCallback(std::function<void()> callback) { InsertCallback(end_, std::move(callback)); }
void SequenceNode::JoinCallback(std::function<void()> callback) { InsertCallback(lastAt_, std::move(callback)); }

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
  Place({std::max(0.0, at), nullptr, std::move(callback)});
}

void SequenceNode::PlaceNode(double at, TweenNode& child) {
  if (child.Infinite()) {
    Log::Warning("An endless tween inside a sequence plays one pass");
    child.loops = 1;
  }
  child.parent = this;
  children_.push_back(&child);
  // a delay of a tween inside a sequence shifts its place on the timeline
  Place({at + child.delay, &child, {}});
}

// With the end at 1, appending a 2 s tween with a 0.5 s delay gives at = 1.5 and a new end of 3.5;
// a following Join lands at 1.5, after the delay.
void SequenceNode::Place(Item item) {
  lastAt_ = item.at;
  const double itemEnd = item.at + (item.node ? item.node->TotalDuration() : 0.0);
  end_ = std::max(end_, itemEnd);
  duration = static_cast<float>(end_);
  auto after = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& existing) { return at < existing.at; });
  items_.insert(after, std::move(item));
}

bool SequenceNode::Begin() { return !TargetGone(); }

bool SequenceNode::ApplyPass(int loop, double passPosition) {
  if (TargetGone()) return false;
  // a linear sequence keeps the playhead in double precision
  const bool plain = !curve && ease == Ease::Linear;
  double warped = plain ? passPosition : duration * static_cast<double>(Progress(loop, passPosition));
  // On odd yoyo passes the playhead runs back: 0.5 into a 2 s pass puts it at 1.5.
  if (plain && loopType == LoopType::Yoyo && (loop & 1)) warped = duration - passPosition;
  if (warped >= playhead_)
    MoveForward(warped);
  else
    MoveBackward(warped);
  return true;
}

void SequenceNode::Visit(TweenNode& child, double local) {
  if (child.Lost()) return;
  // A finished child is asked for its end again on later steps and is skipped here; one not
  // started goes on even at 0, so that it begins.
  if (child.Started() && local == child.Position()) return;
  if (!child.Goto(local)) child.MarkLost();
}

void SequenceNode::MoveForward(double to) {
  playhead_ = to;
  for (Item& item : items_) {
    if (item.at > to || Killed()) break;
    if (item.node) {
      Visit(*item.node, std::min(to - item.at, item.node->TotalDuration()));
    } else if (!item.fired) {
      item.fired = true;
      if (item.callback) item.callback();
    }
  }
}

void SequenceNode::MoveBackward(double to) {
  playhead_ = to;
  // Runs from last to first, so where tweens share a value the earlier one writes last.
  for (auto it = items_.rbegin(); it != items_.rend() && !Killed(); ++it) {
    if (!it->node) {
      if (to < it->at) it->fired = false;  // armed again for the next forward pass
      continue;
    }
    if (it->node->Started()) Visit(*it->node, std::clamp(to - it->at, 0.0, it->node->TotalDuration()));
  }
}

void SequenceNode::OnPassWrap() {
  // A yoyo pass continues back from where the last one ended, so only the other loop types rewind.
  if (loopType != LoopType::Yoyo) RewindValues();
}

void SequenceNode::RewindValues() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->node)
      it->node->Rewind();
    else
      it->fired = false;
  }
  playhead_ = 0;
}

}  // namespace engine
