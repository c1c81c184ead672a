#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"

namespace engine::test {

// Receives animation events and writes "operation@time" lines.
class EventJournal : public Component {
 public:
  std::vector<std::string> lines;
  static void RegisterOperations(const std::vector<std::string>& names);
};

}  // namespace engine::test
