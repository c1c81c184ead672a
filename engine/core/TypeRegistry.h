#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class DataAsset;
class GameObject;

// Authored type names -> factories, for components in scene files and data assets in asset files.
// Modules register their types from an explicit Register...Types() call, not static initialisers.
class TypeRegistry {
 public:
  using ComponentFactory = std::function<Component*(GameObject&)>;
  using AssetFactory = std::function<std::unique_ptr<DataAsset>()>;

  template <class T>
  static void RegisterComponent(std::string name);
  template <class T>
  static void RegisterAsset(std::string name) {
    Assets()[std::move(name)] = [] { return std::make_unique<T>(); };
  }

  static const ComponentFactory* FindComponent(std::string_view name);
  static const AssetFactory* FindAsset(std::string_view name);
  static void RegisterComponentFactory(std::string name, ComponentFactory factory);

 private:
  static std::map<std::string, ComponentFactory, std::less<>>& Components();
  static std::map<std::string, AssetFactory, std::less<>>& Assets();
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
void engine::TypeRegistry::RegisterComponent(std::string name) {
  RegisterComponentFactory(std::move(name), [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
}
