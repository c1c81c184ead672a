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

  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Subscribe(Handler handler) {
    EventToken token = ++lastToken_;
    Own().push_back({token, std::make_shared<Slot>(Slot{std::move(handler), true})});
    return token;
  }

  // Removing an unknown or already removed token does nothing.
  void Unsubscribe(EventToken token) {
    if (!entries_) return;
    for (size_t i = 0; i < entries_->size(); ++i) {
      if ((*entries_)[i].token != token) continue;
      // a raise in progress skips it; its function lives on until that raise ends, so a handler
      // that removes itself may go on using what it captured
      (*entries_)[i].slot->alive = false;
      std::vector<Entry>& entries = Own();
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }

  // The snapshot is the subscriber list itself, shared: a change during the raise copies the list
  // first, so raising allocates nothing.
  void Raise(Args... args) const {
    if (!entries_ || entries_->empty()) return;
    const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    for (const Entry& entry : *snapshot) {
      if (entry.slot->alive && entry.slot->handler) entry.slot->handler(args...);
    }
  }

  void Clear() {
    if (!entries_) return;
    for (const Entry& entry : *entries_) entry.slot->alive = false;
    entries_.reset();
  }

  size_t Count() const { return entries_ ? entries_->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Slot {
    Handler handler;
    bool alive;
  };
  struct Entry {
    EventToken token;
    std::shared_ptr<Slot> slot;
  };

  std::vector<Entry>& Own() {
    if (!entries_)
      entries_ = std::make_shared<std::vector<Entry>>();
    else if (entries_.use_count() > 1)
      entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    return *entries_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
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
