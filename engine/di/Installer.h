#pragma once

namespace engine::di {

class Container;

// One scope's wiring: binds what that part of the game provides.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
