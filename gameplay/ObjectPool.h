#pragma once
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/ObjectPoolContainer.h"

namespace ObjectPool {

// How an item names itself in the pool's warnings.
template <class T>
std::string ItemText(const T& item) {
  std::ostringstream text;
  text << item;
  return text.str();
}
inline std::string ItemText(engine::GameObject* const& item) { return item ? item->Name() : "null"; }

// Items made by a factory and lent round-robin: the search for a free one starts after the last
// position lent, and a new item is made only when every one is out.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> factoryFunc, int initialSize) : factoryFunc(std::move(factoryFunc)) {
    list.reserve(static_cast<size_t>(initialSize > 0 ? initialSize : 0));
    Warm(initialSize);
  }

  void Warm(int capacity) {
    for (int i = 0; i < capacity; ++i) CreateContainer();
  }

  T GetItem() {
    ObjectPoolContainer<T>* container = nullptr;
    const int count = Count();
    for (int tries = 0; tries < count && !container; ++tries) {
      lastIndex = lastIndex + 1 >= count ? 0 : lastIndex + 1;
      if (!list[static_cast<size_t>(lastIndex)]->Used()) container = list[static_cast<size_t>(lastIndex)].get();
    }
    if (!container) container = &CreateContainer();
    container->Consume();
    lookup[container->item] = container;
    return container->item;
  }

  void ReleaseItem(const T& item) {
    auto it = lookup.find(item);
    if (it == lookup.end()) {
      engine::Log::Warning("This object pool does not contain the item provided: " + ItemText(item));
      return;
    }
    it->second->Release();
    lookup.erase(it);
  }

  int Count() const { return static_cast<int>(list.size()); }
  int CountUsedItems() const { return static_cast<int>(lookup.size()); }

  std::vector<std::unique_ptr<ObjectPoolContainer<T>>> list;
  std::map<T, ObjectPoolContainer<T>*> lookup;
  std::function<T()> factoryFunc;
  int lastIndex = 0;

 private:
  ObjectPoolContainer<T>& CreateContainer() {
    auto container = std::make_unique<ObjectPoolContainer<T>>();
    container->item = factoryFunc();
    list.push_back(std::move(container));
    return *list.back();
  }
};

}  // namespace ObjectPool
