#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

// The identities of the last ten things drawn, so a draw can avoid them. Starts as zeros, which no
// real asset has as its identity.
class RecentRing {
 public:
  static constexpr size_t kSize = 10;

  bool Contains(std::uint64_t id) const { return std::find(slots_.begin(), slots_.end(), id) != slots_.end(); }
  // Every slot takes the next one's value; the new identity goes last.
  void Record(std::uint64_t id) {
    std::rotate(slots_.begin(), slots_.begin() + 1, slots_.end());
    slots_.back() = id;
  }
  const std::array<std::uint64_t, kSize>& Slots() const { return slots_; }

 private:
  std::array<std::uint64_t, kSize> slots_{};
};
