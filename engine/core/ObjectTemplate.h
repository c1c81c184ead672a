#pragma once
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/DataAsset.h"

namespace engine {

class GameObject;
class Transform;

// A reusable object hierarchy: authored as JSON (the scene object format) or built by code (level
// templates made by the generator). Every instance is a fresh tree.
class ObjectTemplate : public DataAsset {
 public:
  using Builder = std::function<void(GameObject& root)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string rootName, Builder builder);

  void Load(const FieldReader& fields, ObjectReadContext& context) override;

  // The new root goes under the parent (local values as authored) or into the active scene.
  GameObject* Instantiate(Transform* parent = nullptr) const;

 protected:
  // For asset types that build their hierarchy in code from authored data of their own.
  void SetBuilder(std::string rootName, Builder builder);

 private:
  nlohmann::json root_;
  std::string rootName_;
  Builder builder_;
};

// Instantiates a template and returns the component of type T on the new root (null if it has none).
template <class T>
T* Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Instantiate(const ObjectTemplate& source, Transform* parent) {
  GameObject* root = source.Instantiate(parent);
  return root ? root->GetComponent<T>() : nullptr;
}
