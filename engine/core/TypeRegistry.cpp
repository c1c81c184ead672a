/*
 * Keeps two name-to-factory maps, one for components and one for assets, filled by registration
 * and searched by name. Lookups return pointers into the maps, or null for an unknown name.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/DataAsset.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {

std::map<std::string, TypeRegistry::ComponentType, std::less<>>& TypeRegistry::Components() {
  // Created on first use, so registration does not depend on static initialisation order.
  static std::map<std::string, ComponentType, std::less<>> map;
  return map;
}

std::map<std::string, TypeRegistry::AssetFactory, std::less<>>& TypeRegistry::Assets() {
  // templates are the engine's own asset type: every asset file may name them
  static std::map<std::string, AssetFactory, std::less<>> map{
      {"ObjectTemplate", [] { return std::make_unique<ObjectTemplate>(); }}};
  return map;
}

const TypeRegistry::ComponentFactory* TypeRegistry::FindComponent(std::string_view name) {
  const ComponentType* type = FindComponentType(name);
  return type ? &type->create : nullptr;
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponentType(std::string_view name) {
  auto it = Components().find(name);
  // The pointer stays valid as more types register, since map entries don't move and none are
  // erased.
  return it == Components().end() ? nullptr : &it->second;
}

const TypeRegistry::AssetFactory* TypeRegistry::FindAsset(std::string_view name) {
  auto it = Assets().find(name);
  return it == Assets().end() ? nullptr : &it->second;
}

void TypeRegistry::RegisterComponentType(std::string name, ComponentType type) {
  // Registering a name again overwrites its entry in place.
  Components()[std::move(name)] = std::move(type);
}

}  // namespace engine
