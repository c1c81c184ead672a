#pragma once
#include <string>

#include "engine/di/Provider.h"

namespace engine::di {

// Stands in for an interface bound to nothing that can be made: asking for it logs why.
class UnboundProvider final : public Provider {
 public:
  explicit UnboundProvider(std::string typeName) : typeName_(std::move(typeName)) {}

  void* Get(Resolver& resolver) override;
  bool IsCreated() const override { return false; }

 private:
  std::string typeName_;
};

}  // namespace engine::di
