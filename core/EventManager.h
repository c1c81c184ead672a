#pragma once
#include "core/BaseManager.h"

namespace Vantorel::Core {

// A named manager with nothing to prepare at start-up.
class EventManager : public BaseManager {
 public:
  void Init() override {}
};

}  // namespace Vantorel::Core
