#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "ui_framework/AnimType.h"

namespace Vantorel::Core::Ui {

// A show/hide or state event whose listeners are animation components: each gets the animation
// type and the playState callback of the join that raised it.
//
// Authored as a list of listeners, each naming an object of the scene and what its animation
// component does: [{"target": "Panel/Dummy", "operation": "PlayByType"}, {"target": "Glow",
// "operation": "PlayByIndex", "index": 1}]. Operations: Play, PlayByType (the raised type),
// PlayByIndex, PlayRandom, PlayRandomRange (index, index2), PlayQueue, Stop, StopByIndex, Restart.
// The target's component is found once, when the scene is read.
class AnimTypeEvent {
 public:
  using Listener = std::function<void(AnimType, PlayState)>;

  void AddListener(Listener listener) {
    ++count_;
    event_.Subscribe(std::move(listener));
  }
  void RemoveAllListeners() {
    event_.Clear();
    count_ = 0;
  }
  bool HasListeners() const { return count_ > 0; }
  void Invoke(AnimType type, const PlayState& playState) const { event_.Raise(type, playState); }

  void Read(const engine::FieldReader& fields, std::string_view name, engine::ObjectReadContext& context);

 private:
  engine::Event<AnimType, PlayState> event_;
  int count_ = 0;
};

}  // namespace Vantorel::Core::Ui

template <>
struct engine::FieldCodec<Vantorel::Core::Ui::AnimTypeEvent> {
  static std::string TypeName() { return "event"; }
  static void Read(const FieldReader& fields, std::string_view name, Vantorel::Core::Ui::AnimTypeEvent& out,
                   ObjectReadContext& context) {
    out.Read(fields, name, context);
  }
};
