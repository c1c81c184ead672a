#pragma once
#include <vector>

#include "core/BaseManager.h"

namespace Vantorel::Core {

// The ordered list of managers that start-up initialises.
class ManagersConfig : public engine::DataAsset {
 public:
  std::vector<BaseManager*> managers;
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  void Init();
};

}  // namespace Vantorel::Core
