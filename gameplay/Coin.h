#pragma once
#include "gameplay/PoolableObject.h"

namespace ObjectPool {

// A crystal that flies to the counter and goes back to its pool once it has landed.
class Coin : public PoolableObject {
 public:
  void Release() override;
};

}  // namespace ObjectPool
