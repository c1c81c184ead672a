/*
 * Ties a registered callback to the lifetime of a registration object. An id of 0 means there is
 * nothing to undo, which is how moved-from and reset registrations stay inert.
 */
#include "engine/async/CancellationToken.h"

#include <utility>

namespace engine {

CancellationRegistration::CancellationRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // The registration held so far must be undone first, or its id would be lost and its callback
    // left behind.
    Reset();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Reset() {
  if (id_ != 0)
    if (auto state = state_.lock()) state->Unregister(id_);
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  const std::uint64_t id = state_->Register(std::move(callback));
  // Id 0 means the callback has already run.
  return id == 0 ? CancellationRegistration{} : CancellationRegistration(state_, id);
}

}  // namespace engine
