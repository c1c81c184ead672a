#pragma once
#include "engine/core/DataAsset.h"

namespace Vantorel::Core {

// A manager data asset: start-up calls Init() on each, in the configured order.
class BaseManager : public engine::DataAsset {
 public:
  virtual void Init() = 0;
};

}  // namespace Vantorel::Core
