#pragma once

#include "engine/di/Resolver.h"

namespace engine::di {

// An object whose fields the container fills: components when they are created (before Awake),
// objects the container makes right after their construction.
//   void Inject(Resolver& resolver) override { uiManager = resolver.Resolve<GameUiManager>(); }
class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void Inject(Resolver& resolver) = 0;
};

}  // namespace engine::di
