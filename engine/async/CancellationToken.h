#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/CancellationState.h"

namespace engine {

// Undoes one registration on a token when it goes out of scope.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id);
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Reset(); }

  void Reset();

 private:
  std::weak_ptr<CancellationState> state_;
  std::uint64_t id_ = 0;
};

// A read-only view of a cancellation source. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

  static CancellationToken None() { return {}; }
  bool IsCancellationRequested() const { return state_ && state_->IsCancelled(); }
  bool CanBeCancelled() const { return state_ != nullptr; }
  // The callback runs once when the source is cancelled, or at once when it already is.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
