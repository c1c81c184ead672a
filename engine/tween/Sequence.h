#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

// A weak handle to a sequence. Its timeline is built before it starts (it starts at the first
// update after it was made): Append places at the current end, Join at the start of the last thing
// added, Insert at a given time. A tween that already runs, already sits in a sequence or has been
// killed cannot be added. A tween's duration, loops and delay count as they are when it is added;
// an endless tween plays one pass. Incremental loops of a sequence restart it like Restart.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenControls(id) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& JoinCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  operator Tween() const { return Tween(id_); }

 private:
  SequenceNode* Open(const char* operation);
  template <class Place>
  Sequence& AddTween(const char* operation, const Tween& tween, Place place);
  bool Adopt(SequenceNode& sequence, const Tween& tween, TweenNode*& child);
};

}  // namespace engine
