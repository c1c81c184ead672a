#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The components of one type that are enabled on active objects, in the order they were enabled,
// so a frame visits only those instead of searching every object alive. The components add
// themselves when enabled and remove themselves when disabled (which destruction also does).
template <class T>
class EnabledRegistry : public EngineService {
 public:
  explicit EnabledRegistry(Engine&) {}

  void Add(T& item) {
    if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
  }
  void Remove(T& item) { std::erase(items_, &item); }
  const std::vector<T*>& All() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
