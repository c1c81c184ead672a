#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Operations of components callable by name, for authored data that names what to call: button
// bindings in scenes and events in animation clips. Modules register the operations of their
// types beside their type names; registering a name again for the same type replaces it.
class Operations {
 public:
  using Call = std::function<bool(Component&, const std::string& argument)>;

  template <class T>
  static void Register(std::string name, std::function<void(T&)> operation) {
    Add(std::move(name), typeid(T), [operation = std::move(operation)](Component& c, const std::string&) {
      T* typed = dynamic_cast<T*>(&c);
      if (typed) operation(*typed);
      return typed != nullptr;
    });
  }
  template <class T>
  static void RegisterWithArgument(std::string name, std::function<void(T&, const std::string&)> operation) {
    Add(std::move(name), typeid(T), [operation = std::move(operation)](Component& c, const std::string& argument) {
      T* typed = dynamic_cast<T*>(&c);
      if (typed) operation(*typed, argument);
      return typed != nullptr;
    });
  }

  // Calls the operation on every component of the object that has it (the first registration that
  // fits a component wins for it); answers how many components were called.
  static int Invoke(GameObject& object, std::string_view name, const std::string& argument = {});
  static bool IsRegistered(std::string_view name);

 private:
  struct Entry {
    std::type_index type;
    Call call;
  };
  static void Add(std::string name, std::type_index type, Call call);
  static std::map<std::string, std::vector<Entry>, std::less<>>& Table();
};

}  // namespace engine
