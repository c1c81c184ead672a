#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ICollectController;

namespace ObjectPool {

// A pooled object that flies to an on-screen counter when it is handed out.
class PoolableObject : public engine::Component {
 public:
  ICollectController* collectController = nullptr;  // lives for the whole run
  engine::Ref<engine::GameObject> coinPanel;

  void Init(ICollectController* controller, engine::GameObject* panel);
  // One item from this object to the panel, without a configuration of its own; each landing
  // reports through Release().
  virtual void MoveObject();
  virtual void Release() {}
};

}  // namespace ObjectPool
