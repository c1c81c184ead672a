#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"

namespace engine {

// Owns a cancellation flag and hands out tokens for it. Replacing or destroying a source does not
// cancel it; only Cancel() does.
class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_ && state_->IsCancelled(); }
  // Ends every wait on the tokens at once; a second call does nothing.
  void Cancel();

 private:
  std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
