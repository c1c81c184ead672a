#include "engine/async/CancellationState.h"

#include <algorithm>

namespace engine {

void CancellationState::Cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  // The snapshot keeps every callable alive while it runs, even if its slot is removed meanwhile.
  const auto snapshot = slots_;
  for (const auto& [id, slot] : snapshot) {
    if (!slot->active) continue;
    slot->active = false;
    slot->callback();
  }
  slots_.clear();
}

std::uint64_t CancellationState::Register(Callback callback) {
  if (cancelled_) {
    callback();
    return 0;
  }
  const std::uint64_t id = ++lastId_;
  slots_.emplace_back(id, std::make_shared<Slot>(Slot{std::move(callback)}));
  return id;
}

void CancellationState::Unregister(std::uint64_t id) {
  auto it = std::find_if(slots_.begin(), slots_.end(), [id](const auto& entry) { return entry.first == id; });
  if (it == slots_.end()) return;
  it->second->active = false;
  slots_.erase(it);
}

}  // namespace engine
