/*
 * Turns JSON nodes into live objects, depth first: a node creates its object, applies its settings
 * and transform, reads its components and then recurses into its children. References between
 * objects are deferred in the context and resolved by RunFixups once the tree exists, so a
 * component may name an object that comes later in the document. Reading a scene lets an
 * AssetError reach the caller, while Instantiate catches it, logs it and destroys the partial
 * tree.
 */
#include "engine/core/ObjectReader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FileSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// A value is applied only when its read succeeds, so an absent field leaves that part of the
// transform as it was.
void ReadTransform(const FieldReader& node, GameObject& object) {
  Transform& t = object.GetTransform();
  glm::vec3 v;
  if (node.Read("position", v)) t.SetLocalPosition(v);
  if (node.Read("rotation", v)) t.SetLocalEulerAngles(v);
  if (node.Read("scale", v)) t.SetLocalScale(v);
}

// "Canvas/Panel/Close": the object as a person finds it in the hierarchy.
std::string ObjectPath(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* o = object.ParentObject(); o; o = o->ParentObject()) path = o->Name() + "/" + path;
  return path;
}

void ReadComponents(const FieldReader& node, GameObject& object, ObjectReadContext& context) {
  for (const FieldReader& fields : node.Elements("components")) {
    std::string type;
    fields.Required("type", type);
    const TypeRegistry::ComponentFactory* factory = TypeRegistry::FindComponent(type);
    if (!factory) fields.Fail("type", "names the unknown component type '" + type + "'");
    Component* component = (*factory)(object);
    // Must precede ReadFields: a reference deferred there copies this text for its error message,
    // because by the time the fixup runs the reader has moved on to other components.
    context.SetReading(ObjectPath(object) + " " + type);
    try {
      component->ReadFields(fields.Json(), context);
    } catch (const AssetError& error) {
      // a component names only its own field; the reader knows which object and component it was
      throw AssetError(error.Path(), ObjectPath(object) + " " + type + (error.Field().empty() ? "" : "." + error.Field()),
                       error.Message());
    }
    context.SetReading({});
  }
}

// Without a parent the object becomes a root of scene, which must then be non-null. created is
// filled as soon as the object exists, because a throw further down would otherwise leave the
// caller no pointer to the partial tree; the recursive calls leave it out, since only the topmost
// object is needed for cleanup.
GameObject* BuildNode(const FieldReader& node, Transform* parent, Scene* scene, ObjectReadContext& context,
                      GameObject** created = nullptr) {
  if (!node.Json().is_object()) node.Fail("", "an object node must be a JSON object");
  std::string name = "GameObject";
  node.Read("name", name);
  GameObject* object = parent ? GameObject::Create(name, parent) : GameObject::CreateIn(name, *scene);
  if (created) *created = object;
  bool active = true;
  node.Read("active", active);
  object->SetActive(active);
  int layer = 0;
  if (node.Read("layer", layer)) object->SetLayer(layer);
  std::string tag;
  if (node.Read("tag", tag)) object->SetTag(tag);
  ReadTransform(node, *object);
  ReadComponents(node, *object, context);
  for (const FieldReader& child : node.Elements("children")) BuildNode(child, &object->GetTransform(), scene, context);
  return object;
}

}  // namespace

void ObjectReader::ReadSceneFile(const std::string& path, Scene& scene) {
  if (!FileSource::Exists(path)) throw AssetError(path, "", "scene file not found");
  const JsonReader::Result read = JsonReader::ReadFile(path);
  if (!read.ok) throw AssetError::Whole(path, read.error);
  ReadScene(read.value, scene, path);
}

void ObjectReader::ReadScene(const nlohmann::json& document, Scene& scene, const std::string& sourcePath) {
  const FieldReader top(document, sourcePath);
  const nlohmann::json* objects = top.Find("objects");
  if (!objects || !objects->is_array()) top.Fail("objects", "must be an array of object nodes");
  ObjectReadContext context(sourcePath, Engine::Current().Assets());
  context.SetScene(&scene);
  // The index becomes part of the field prefix, so the third node's fields are named under
  // "objects[2].".
  for (size_t i = 0; i < objects->size(); ++i)
    BuildNode(FieldReader((*objects)[i], sourcePath, "objects[" + std::to_string(i) + "]."), nullptr, &scene,
              context);
  // Runs after the last root is built, so a reference may cross from one root object to another in
  // either direction.
  context.RunFixups();
}

GameObject* ObjectReader::Instantiate(const nlohmann::json& node, Transform* parent, const std::string& sourcePath) {
  Engine& engine = Engine::Current();
  ObjectReadContext context(sourcePath, engine.Assets());
  // A parented node belongs to its parent's scene; without a parent the active scene takes the new
  // root.
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : engine.Scenes().ActiveSceneOrDefault();
  engine.BeginConstruction();
  GameObject* root = nullptr;
  try {
    BuildNode(FieldReader(node, sourcePath, "root."), parent, &scene, context, &root);
    // From here the context resolves paths relative to the new root instead of the scene, so a
    // template's references stay within its own instance even when other instances use the same
    // names.
    context.SetRoot(root);
    context.RunFixups();
  } catch (const AssetError& error) {
    Log::Error(std::string("cannot instantiate ") + error.what());
    // Children hang under root, so destroying it takes the whole partial tree along, and the
    // caller gets null.
    GameObject::DestroyImmediate(root);
    root = nullptr;
  }
  engine.EndConstruction();
  return root;
}

}  // namespace engine
