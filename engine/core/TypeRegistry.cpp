#include "engine/core/TypeRegistry.h"

#include "engine/core/DataAsset.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {

std::map<std::string, TypeRegistry::ComponentFactory, std::less<>>& TypeRegistry::Components() {
  static std::map<std::string, ComponentFactory, std::less<>> map;
  return map;
}

std::map<std::string, TypeRegistry::AssetFactory, std::less<>>& TypeRegistry::Assets() {
  // templates are the engine's own asset type: every asset file may name them
  static std::map<std::string, AssetFactory, std::less<>> map{
      {"ObjectTemplate", [] { return std::make_unique<ObjectTemplate>(); }}};
  return map;
}

const TypeRegistry::ComponentFactory* TypeRegistry::FindComponent(std::string_view name) {
  auto it = Components().find(name);
  return it == Components().end() ? nullptr : &it->second;
}

const TypeRegistry::AssetFactory* TypeRegistry::FindAsset(std::string_view name) {
  auto it = Assets().find(name);
  return it == Assets().end() ? nullptr : &it->second;
}

void TypeRegistry::RegisterComponentFactory(std::string name, ComponentFactory factory) {
  Components()[std::move(name)] = std::move(factory);
}

}  // namespace engine
