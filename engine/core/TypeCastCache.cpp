/*
 * Fills and grows the per-thread tables behind Cast. Remember registers a table while it has no
 * slots, makes room if needed, then places the answer in the first free slot from its hash onward.
 */
#include "engine/core/TypeCastCache.h"

#include <vector>

namespace engine {

void TypeCastCache::Remember(Table& table, const std::type_info& from, std::ptrdiff_t offset) {
  if (!table.slots) Adopt(table);
  // An empty table has mask 0, so its first entry (2 > 1) allocates 8 slots; the fifth (10 > 8)
  // doubles them to 16. The free slots left over end the probing loops.
  if ((table.used + 1) * 2 > table.mask + 1) Grow(table);
  Place(table, {&from, offset});
  ++table.used;
}

void TypeCastCache::Place(Table& table, const Known& known) {
  std::size_t i = Hash(known.from) & table.mask;
  while (table.slots[i].from) i = (i + 1) & table.mask;
  table.slots[i] = known;
}

// The tables a thread has filled are freed, and read as empty again, when the thread ends.
void TypeCastCache::Adopt(Table& table) {
  struct Owned {
    std::vector<Table*> tables;
    ~Owned() {
      for (Table* owned : tables) {
        delete[] owned->slots;
        *owned = {};
      }
    }
  };
  thread_local Owned owned;
  owned.tables.push_back(&table);
}

void TypeCastCache::Grow(Table& table) {
  const std::size_t oldSize = table.slots ? table.mask + 1 : 0;
  Known* old = table.slots;
  const std::size_t size = oldSize ? oldSize * 2 : 8;
  table.slots = new Known[size];
  table.mask = size - 1;
  for (std::size_t k = 0; k < oldSize; ++k)
    if (old[k].from) Place(table, old[k]);
  delete[] old;
}

}  // namespace engine
