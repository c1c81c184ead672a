#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class DataAsset;
class FieldList;
class GameObject;

// Authored type names -> factories, for components in scene files and data assets in asset files.
// Modules register their types from an explicit Register...Types() call, not static initialisers.
class TypeRegistry {
 public:
  using ComponentFactory = std::function<Component*(GameObject&)>;
  using AssetFactory = std::function<std::unique_ptr<DataAsset>()>;
  // What is known of a registered component type: how to add one, how to find one on an object,
  // and its field table (null for a type without one).
  struct ComponentType {
    ComponentFactory create;
    std::function<Component*(GameObject&)> find;
    const FieldList* fields = nullptr;
  };

  template <class T>
  static void RegisterComponent(std::string name);
  template <class T>
  static void RegisterAsset(std::string name) {
    Assets()[std::move(name)] = [] { return std::make_unique<T>(); };
  }

  static const ComponentFactory* FindComponent(std::string_view name);
  static const ComponentType* FindComponentType(std::string_view name);
  static const AssetFactory* FindAsset(std::string_view name);
  static void RegisterComponentType(std::string name, ComponentType type);

 private:
  static std::map<std::string, ComponentType, std::less<>>& Components();
  static std::map<std::string, AssetFactory, std::less<>>& Assets();
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
void engine::TypeRegistry::RegisterComponent(std::string name) {
  ComponentType type;
  type.create = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
  type.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
  if constexpr (requires { T::Fields(); }) type.fields = &T::Fields();
  RegisterComponentType(std::move(name), std::move(type));
}
