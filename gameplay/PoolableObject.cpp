/*
 * Stores the flight's controller and target panel, then starts the flight at once.
 */
#include "gameplay/PoolableObject.h"

#include "gameplay/ICollectController.h"

namespace ObjectPool {

void PoolableObject::Init(ICollectController* controller, engine::GameObject* panel) {
  collectController = controller;
  coinPanel = panel;
  MoveObject();
}

void PoolableObject::MoveObject() {
  engine::GameObject* panel = coinPanel.Get();
  if (!collectController || !panel) return;
  // The object may be gone before the item lands, so the callback checks the reference first.
  engine::Ref<PoolableObject> self(this);
  collectController->ResourceFlightWorldToUi(GetTransform(), *panel, 1, [self](float) {
    if (PoolableObject* object = self.Get()) object->Release();
  });
}

}  // namespace ObjectPool
