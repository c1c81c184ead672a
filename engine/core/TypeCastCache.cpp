/*
 * A per-thread hash table with linear probing, keyed by the addresses of two type_info objects.
 * Cast asks Find first and stores a new result, failed casts included, through Remember, which
 * grows the table before it gets more than half full.
 */
#include "engine/core/TypeCastCache.h"

namespace engine {

TypeCastCache::Table& TypeCastCache::Local() {
  thread_local Table table;
  return table;
}

size_t TypeCastCache::Hash(const std::type_info* from, const std::type_info* to, size_t mask) {
  const auto a = reinterpret_cast<std::uintptr_t>(from), b = reinterpret_cast<std::uintptr_t>(to);
  // Different multipliers keep (A, B) and (B, A) apart; the mask needs a power-of-two table size.
  return static_cast<size_t>(((a >> 3) * 0x9E3779B97F4A7C15ull) ^ ((b >> 3) * 0xC2B2AE3D27D4EB4Full)) & mask;
}

std::ptrdiff_t TypeCastCache::Find(const std::type_info& from, const std::type_info& to, bool& known) {
  Table& table = Local();
  known = false;
  if (table.slots.empty()) return kNoCast;
  const size_t mask = table.slots.size() - 1;
  for (size_t i = Hash(&from, &to, mask);; i = (i + 1) & mask) {
    const Slot& slot = table.slots[i];
    // An empty slot ends the search; at least half the slots are empty, so one is always reached.
    if (!slot.from) return kNoCast;
    if (slot.from == &from && slot.to == &to) {
      known = true;
      return slot.offset;
    }
  }
}

void TypeCastCache::Remember(const std::type_info& from, const std::type_info& to, std::ptrdiff_t offset) {
  Table& table = Local();
  // With 64 slots, the 33rd pair doubles the table to 128; an empty table starts at 64.
  if ((table.used + 1) * 2 > table.slots.size()) Grow(table);
  const size_t mask = table.slots.size() - 1;
  size_t i = Hash(&from, &to, mask);
  while (table.slots[i].from && !(table.slots[i].from == &from && table.slots[i].to == &to)) i = (i + 1) & mask;
  if (!table.slots[i].from) ++table.used;
  table.slots[i] = {&from, &to, offset};
}

void TypeCastCache::Grow(Table& table) {
  std::vector<Slot> old = std::move(table.slots);
  table.slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  table.used = 0;
  const size_t mask = table.slots.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.from) continue;
    size_t i = Hash(slot.from, slot.to, mask);
    while (table.slots[i].from) i = (i + 1) & mask;
    table.slots[i] = slot;
    ++table.used;
  }
}

}  // namespace engine
