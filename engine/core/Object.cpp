/*
 * Lends each object a slot in one shared table, reusing the last freed first.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
  SlotTable& table = Slots();
  std::uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  Slot& slot = table.slots[index];
  slot.object = this;
  // When slot 5 is reused, its generation goes from 1 to 2, so handle {5, 1} never resolves again.
  handle_ = {index, ++slot.generation};
  ++table.live;
}

Object::~Object() {
  SlotTable& table = Slots();
  // The generation stays, for the next owner to grow.
  table.slots[handle_.index].object = nullptr;
  table.freeSlots.push_back(handle_.index);
  --table.live;
}

size_t Object::LiveCount() { return Slots().live; }

}  // namespace engine
