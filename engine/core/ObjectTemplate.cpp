/*
 * Makes a new object tree on each Instantiate call, either by running a builder function or by
 * reading a stored JSON node. The builder wins when both are set.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReader.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string rootName, Builder builder)
    : rootName_(std::move(rootName)), builder_(std::move(builder)) {
  SetName(rootName_);
}

void ObjectTemplate::SetBuilder(std::string rootName, Builder builder) {
  rootName_ = std::move(rootName);
  builder_ = std::move(builder);
}

void ObjectTemplate::Load(const FieldReader& fields, ObjectReadContext&) {
  const nlohmann::json* root = fields.Find("root");
  if (!root || !root->is_object()) fields.Fail("root", "must be an object node");
  // The node is copied, so instances can still be built after the parsed document is gone.
  root_ = *root;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  if (builder_) {
    Engine& engine = Engine::Current();
    // The builder runs inside the construction bracket, as the JSON path does, so the tree is
    // filled in before EndConstruction.
    engine.BeginConstruction();
    GameObject* root = GameObject::Create(rootName_, parent);
    builder_(*root);
    engine.EndConstruction();
    return root;
  }
  return ObjectReader::Instantiate(root_, parent, AssetPath());
}

}  // namespace engine
