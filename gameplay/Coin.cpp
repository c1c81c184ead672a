/*
 * Hands its object to PoolManager, or does nothing without one.
 */
#include "gameplay/Coin.h"

#include "gameplay/PoolManager.h"

namespace ObjectPool {

void Coin::Release() {
  if (PoolManager::Instance()) PoolManager::ReleaseObject(&GetGameObject());
}

}  // namespace ObjectPool
