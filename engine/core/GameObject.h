#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCastCache.h"

namespace engine {

class Scene;

// A node of a scene: a transform, components and child objects, all owned by it.
class GameObject final : public Object {
 public:
  // A new object under the parent, or a root of the active scene when the parent is null.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  static GameObject* CreateIn(std::string name, Scene& scene);
  ~GameObject() override;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = TypeCastCache::Cast<T>(c.get()); typed && !c->IsPendingDestroy()) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = TypeCastCache::Cast<T>(c.get()); typed && !c->IsPendingDestroy()) found.push_back(typed);
    return found;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // The same into found (emptied first), which keeps its room for the next call.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
    found.clear();
    CollectInChildren(found, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* ParentObject() const { return parent_; }

  // Deferred to the end of the frame; destroying an object destroys its children and components.
  static void Destroy(Object* object);
  // Now, hooks included. Only for objects nothing is running on (a half-built template, shutdown).
  static void DestroyImmediate(GameObject* object);
  // Moves a root object (or the root of the given object) to the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (T* candidate : Object::FindAllOfType<T>()) {
      if constexpr (std::is_base_of_v<Component, T>) {
        const Component* c = candidate;
        if (c->IsPendingDestroy() || !c->GetGameObject().IsInLoadedScene()) continue;
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
      }
      found.push_back(candidate);
    }
    return found;
  }
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  bool IsInLoadedScene() const;

  // Versions of this object's subtree (the object included): each grows with every change below, so
  // whatever is worked out from the subtree can be kept while its version stays the same. The shape
  // version counts children added, removed, moved or reordered, components added, removed, enabled
  // or disabled, and active states; the change version counts those and every change a component
  // reports with MarkChanged (a rectangle resized, a row's spacing).
  unsigned ShapeVersion() const { return shapeVersion_; }
  unsigned ChangeVersion() const { return changeVersion_; }
  // Grows the change version of this object and of every object above it.
  void MarkChanged() {
    for (GameObject* o = this; o; o = o->parent_) ++o->changeVersion_;
  }

 private:
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  explicit GameObject(std::string name);

  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* typed = TypeCastCache::Cast<T>(c.get()); typed && !c->IsPendingDestroy()) found.push_back(typed);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }
  // Runs Awake/OnEnable/OnDisable for every component whose state no longer matches the hierarchy.
  void RefreshActivation();
  void RefreshComponent(Component& component);
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<GameObject> DetachFromOwner();
  void DestroyNow();
  void DestroyComponentNow(Component& component);
  void MarkShapeChanged() {
    for (GameObject* o = this; o; o = o->parent_) ++o->shapeVersion_, ++o->changeVersion_;
  }

  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  int layer_ = 0;
  unsigned shapeVersion_ = 0;
  unsigned changeVersion_ = 0;
  std::string tag_;
};

}  // namespace engine
