#pragma once

namespace engine::di {

// Bound under this interface, an instance is initialised once, after every binding of its install.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace engine::di
