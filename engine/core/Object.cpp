/*
 * Maps handles to live objects through one static slot table. Construction takes a slot and gives
 * it a new generation, destruction empties the slot and queues it for reuse, and Resolve returns
 * an object only while slot and generation both match.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

struct SlotTable {
  std::vector<Object*> objects{nullptr};  // slot 0 stays empty
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> freeSlots;
  size_t live = 0;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& table = Slots();
  std::uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.objects.size());
    table.objects.push_back(nullptr);
    table.generations.push_back(0);
  }
  table.objects[index] = this;
  // Raising the generation on each take retires old handles: if {5, 1} was destroyed, the next
  // owner of slot 5 becomes {5, 2}.
  handle_ = {index, ++table.generations[index]};
  ++table.live;
}

Object::~Object() {
  SlotTable& table = Slots();
  table.objects[handle_.index] = nullptr;
  table.freeSlots.push_back(handle_.index);
  --table.live;
}

Object* Object::Resolve(ObjectHandle handle) {
  const SlotTable& table = Slots();
  if (handle.index == 0 || handle.index >= table.objects.size()) return nullptr;
  if (table.generations[handle.index] != handle.generation) return nullptr;
  // Null here if the object died and its slot was not reused yet, as the generation still matches
  // then.
  return table.objects[handle.index];
}

size_t Object::LiveCount() { return Slots().live; }

const std::vector<Object*>& Object::LiveSlots() { return Slots().objects; }

}  // namespace engine
