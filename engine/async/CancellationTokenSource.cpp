#include "engine/async/CancellationTokenSource.h"

namespace engine {

void CancellationTokenSource::Cancel() {
  // A callback may end the frame that holds this source; the local copy keeps the state alive.
  if (std::shared_ptr<CancellationState> state = state_) state->Cancel();
}

}  // namespace engine
