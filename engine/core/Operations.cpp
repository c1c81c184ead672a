#include "engine/core/Operations.h"

#include "engine/core/GameObject.h"

namespace engine {

std::map<std::string, std::vector<Operations::Call>, std::less<>>& Operations::Table() {
  static std::map<std::string, std::vector<Call>, std::less<>> table;
  return table;
}

void Operations::Add(std::string name, Call call) { Table()[std::move(name)].push_back(std::move(call)); }

bool Operations::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

int Operations::Invoke(GameObject& object, std::string_view name, const std::string& argument) {
  auto it = Table().find(name);
  if (it == Table().end()) return 0;
  const std::vector<Call> calls = it->second;  // an operation may register more
  std::vector<Component*> components;
  for (const auto& c : object.Components())
    if (!c->IsPendingDestroy()) components.push_back(c.get());
  int called = 0;
  for (Component* component : components) {
    for (const Call& call : calls) {
      if (call(*component, argument)) {
        ++called;
        break;
      }
    }
  }
  return called;
}

}  // namespace engine
