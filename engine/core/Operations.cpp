/*
 * Keeps, for each operation name, a list with one entry per component type, and invokes a name by
 * offering each component of an object to those entries in order.
 */
#include "engine/core/Operations.h"

#include "engine/core/GameObject.h"

namespace engine {

std::map<std::string, std::vector<Operations::Entry>, std::less<>>& Operations::Table() {
  static std::map<std::string, std::vector<Entry>, std::less<>> table;
  return table;
}

void Operations::Add(std::string name, std::type_index type, Call call) {
  std::vector<Entry>& entries = Table()[std::move(name)];
  // Replacing in place keeps the entry's position, which decides who wins: a base type registered
  // before its derived type also takes the derived components.
  for (Entry& e : entries)
    if (e.type == type) return void(e.call = std::move(call));
  entries.push_back({type, std::move(call)});
}

bool Operations::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

int Operations::Invoke(GameObject& object, std::string_view name, const std::string& argument) {
  auto it = Table().find(name);
  if (it == Table().end()) return 0;
  const std::vector<Entry> entries = it->second;  // an operation may register more
  // Collected before the first call, so components that an operation adds are not called in this
  // pass.
  std::vector<Component*> components;
  for (const auto& c : object.Components())
    if (!c->IsPendingDestroy()) components.push_back(c.get());
  int called = 0;
  for (Component* component : components) {
    for (const Entry& entry : entries) {
      // False means the component is not of the entry's type, so the next entry is tried.
      if (entry.call(*component, argument)) {
        ++called;
        break;
      }
    }
  }
  return called;
}

}  // namespace engine
