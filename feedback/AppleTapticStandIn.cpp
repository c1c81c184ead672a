/*
 * Implements the native taptic functions where the native ones are absent, by passing each call as
 * text to Record, which logs and stores it. Calls and the support flag share one process-wide
 * state, which lasts until Reset.
 */
#include "feedback/AppleTapticStandIn.h"

#include "feedback/AppleTapticPlatform.h"

#if !POP_TAPTIC_NATIVE
#include <string>

#include "engine/core/Log.h"
#include "feedback/AppleTaptic.h"

namespace Tremolux {
namespace {

struct StandInState {
  std::vector<std::string> calls;
  bool supported = false;
};

// Built on first use, so it is ready even for a call made during static initialisation.
StandInState& State() {
  static StandInState state;
  return state;
}

}  // namespace

// A reference to the live list: later calls appear in it, and Reset empties it.
const std::vector<std::string>& AppleTapticStandIn::Calls() { return State().calls; }
void AppleTapticStandIn::SetSupported(bool supported) { State().supported = supported; }
bool AppleTapticStandIn::Supported() { return State().supported; }
void AppleTapticStandIn::Reset() { State() = StandInState{}; }

void AppleTapticStandIn::Record(std::string call) {
  // Logged before the move below, which leaves the string unspecified.
  engine::Log::Info("Haptics stand-in: " + call);
  State().calls.push_back(std::move(call));
}

}  // namespace Tremolux

extern "C" {

void tapticSelection() { Tremolux::AppleTapticStandIn::Record("tapticSelection()"); }

void tapticImpact(int style) {
  Tremolux::AppleTapticStandIn::Record("tapticImpact(" + std::to_string(style) + ")");
}

void tapticNotification(int type) {
  Tremolux::AppleTapticStandIn::Record("tapticNotification(" + std::to_string(type) + ")");
}

bool tapticIsSupport() { return Tremolux::AppleTapticStandIn::Supported(); }

}  // extern "C"

#endif  // !POP_TAPTIC_NATIVE
