/*
 * Turns authored listener entries into callbacks that run an operation on an animation component.
 * Read checks each entry, packs its operation and indices into a Binding and asks the context for
 * the target. Once the target is given, a listener is added, and each raise of the event then goes
 * through Call. Names are resolved only while reading, so a raise does no text lookup.
 */
#include "ui_framework/AnimTypeEvent.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/ObjectReadContext.h"
#include "engine/core/Ref.h"
#include "ui_framework/UiBaseAnimUtil.h"

namespace Vantorel::Core::Ui {
namespace {

enum class Operation { Play, PlayByType, PlayByIndex, PlayRandom, PlayRandomRange, PlayQueue, Stop, StopByIndex, Restart };

// The strings are the authored spellings, so changing one breaks scenes that use it. A new
// operation needs an entry here, a larger array size and a case in Call.
constexpr std::array<std::pair<const char*, Operation>, 9> kOperations{{
    {"Play", Operation::Play},
    {"PlayByType", Operation::PlayByType},
    {"PlayByIndex", Operation::PlayByIndex},
    {"PlayRandom", Operation::PlayRandom},
    {"PlayRandomRange", Operation::PlayRandomRange},
    {"PlayQueue", Operation::PlayQueue},
    {"Stop", Operation::Stop},
    {"StopByIndex", Operation::StopByIndex},
    {"Restart", Operation::Restart},
}};

// index serves PlayByIndex, StopByIndex and the first argument of PlayRandomRange; index2 serves
// only the second argument of PlayRandomRange.
struct Binding {
  Operation operation = Operation::PlayByType;
  int index = 0;
  int index2 = 0;
};

// Only PlayByType uses the raised type. The stop and restart operations are not given playState,
// so they cannot report through it.
void Call(UiBaseAnimUtil& anim, const Binding& b, AnimType type, const PlayState& playState) {
  switch (b.operation) {
    case Operation::Play: return anim.Play(playState);
    case Operation::PlayByType: return anim.PlayByType(type, playState);
    case Operation::PlayByIndex: return anim.PlayByIndex(b.index, playState);
    case Operation::PlayRandom: return anim.PlayRandom(playState);
    case Operation::PlayRandomRange: return anim.PlayRandomRange(b.index, b.index2, playState);
    case Operation::PlayQueue: return anim.PlayQueue(playState);
    case Operation::Stop: return anim.Stop();
    case Operation::StopByIndex: return anim.StopByIndex(b.index);
    case Operation::Restart: return anim.Restart();
  }
}

}  // namespace

void AnimTypeEvent::Read(const engine::FieldReader& fields, std::string_view name, engine::ObjectReadContext& context) {
  for (const engine::FieldReader& listener : fields.Elements(name, "must be an array of listeners")) {
    Binding binding;
    std::string operation = "PlayByType";
    listener.Read("operation", operation);
    bool known = false;
    for (const auto& [text, op] : kOperations)
      if (operation == text) binding.operation = op, known = true;
    if (!known) listener.Fail("operation", "names the unknown animation operation '" + operation + "'");
    listener.Read("index", binding.index);
    listener.Read("index2", binding.index2);
    if (!listener.Has("target")) listener.Fail("target", "is missing");
    // The binding is copied because the loop's local ends with each entry. The callback holds
    // this, so the event must stay at its address until the callback has run.
    context.ObjectRef<UiBaseAnimUtil>(listener, "target", [this, binding](UiBaseAnimUtil* anim) {
      AddListener([target = engine::Ref<UiBaseAnimUtil>(anim), binding](AnimType type, const PlayState& playState) {
        // a listener whose object is gone announces nothing, so the join does not wait for it
        if (UiBaseAnimUtil* a = target.Get()) Call(*a, binding, type, playState);
      });
    });
  }
}

}  // namespace Vantorel::Core::Ui
