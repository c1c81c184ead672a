#pragma once

namespace engine::di {

// Bound under this interface, an instance is ticked once per frame, after the components' updates.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace engine::di
