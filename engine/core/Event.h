#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A multicast event. Raising walks a snapshot of the subscribers taken when the raise begins, so a
// handler may subscribe or unsubscribe anything (itself included) while it runs: one added during a
// raise is first called by the next raise, one removed during a raise is not called any more.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) {
    EventToken token = ++lastToken_;
    entries_.push_back({token, std::make_shared<Slot>(Slot{std::move(handler), true})});
    return token;
  }

  // Removing an unknown or already removed token does nothing.
  void Unsubscribe(EventToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->token == token) {
        // a raise in progress skips it; its function lives on until that raise ends, so a handler
        // that removes itself may go on using what it captured
        it->slot->alive = false;
        entries_.erase(it);
        return;
      }
    }
  }

  void Raise(Args... args) const {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Slot>> snapshot;
    snapshot.reserve(entries_.size());
    for (const Entry& entry : entries_) snapshot.push_back(entry.slot);
    for (const auto& slot : snapshot) {
      if (slot->alive && slot->handler) slot->handler(args...);
    }
  }

  void Clear() {
    for (Entry& entry : entries_) entry.slot->alive = false;
    entries_.clear();
  }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

 private:
  struct Slot {
    Handler handler;
    bool alive;
  };
  struct Entry {
    EventToken token;
    std::shared_ptr<Slot> slot;
  };
  std::vector<Entry> entries_;
  EventToken lastToken_ = 0;
};

// Unsubscribes when it goes out of scope: for members of components that subscribe in a hook.
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : event_(&event), token_(event.Subscribe(std::move(handler))) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    event_ = std::exchange(other.event_, nullptr);
    token_ = other.token_;
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (event_) event_->Unsubscribe(token_);
    event_ = nullptr;
  }
  bool Active() const { return event_ != nullptr; }

 private:
  Event<Args...>* event_ = nullptr;
  EventToken token_ = 0;
};

}  // namespace engine
