#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The shared flag behind a cancellation source and its tokens, with the callbacks waiting on it.
class CancellationState {
 public:
  using Callback = std::function<void()>;

  bool IsCancelled() const { return cancelled_; }
  // Runs every registered callback once, in registration order. A callback removed by an earlier
  // one is skipped; one added meanwhile runs at once.
  void Cancel();
  // Returns 0 (and has already run the callback) when the state is cancelled.
  std::uint64_t Register(Callback callback);
  // Removing an unknown or already removed id does nothing; safe from inside a callback.
  void Unregister(std::uint64_t id);

 private:
  struct Slot {
    Callback callback;
    bool active = true;
  };
  std::vector<std::pair<std::uint64_t, std::shared_ptr<Slot>>> slots_;
  std::uint64_t lastId_ = 0;
  bool cancelled_ = false;
};

}  // namespace engine
