/*
 * Builds and tears down the object tree and drives the lifecycle hooks of the components on it. A
 * parent owns its children and a scene owns its roots, so creating, detaching and moving an object
 * are transfers of a unique_ptr. Attaching a component or switching an object on or off ends in
 * RefreshComponent, which compares the wanted state with the flags kept on the component and calls
 * the hooks that are due. While the engine is constructing, that work is queued with it instead.
 * Destruction runs the hooks first and frees the memory afterwards.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : transform_(*this) { SetName(std::move(name)); }

GameObject::~GameObject() {
  // children first, then the components, while this object is still whole
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  if (parent) {
    GameObject& owner = parent->GetGameObject();
    raw->parent_ = &owner;
    owner.children_.push_back(std::move(object));
    // Has to follow the hand-over to the parent, since the new object takes whatever scene its
    // owner is in.
    raw->SetSceneRecursive(owner.GetScene());
    raw->MarkShapeChanged();
  } else {
    Engine::Current().Scenes().ActiveSceneOrDefault().AddRoot(std::move(object));
  }
  return raw;
}

GameObject* GameObject::CreateIn(std::string name, Scene& scene) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  scene.AddRoot(std::move(object));
  return raw;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  MarkShapeChanged();
  RefreshActivation();
}

bool GameObject::IsInLoadedScene() const { return scene_ && scene_->IsLoaded(); }

// Outside construction, Awake and OnEnable can run inside this call, before the caller has the
// pointer back; the owner is set first so those hooks can reach it.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  MarkShapeChanged();
  RefreshComponent(*raw);
  return raw;
}

void GameObject::RefreshActivation() {
  Engine& engine = Engine::Current();
  if (engine.Constructing()) {
    engine.QueueRefresh(*this);
    return;
  }
  // hooks may add components or children; walk by index over what exists now
  for (size_t i = 0; i < components_.size(); ++i) RefreshComponent(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// Under an inactive parent nothing happens here; once the parent is activated, the recursion comes
// back and runs Awake, then OnEnable. A disabled component on an active object still gets Awake,
// but not OnEnable.
void GameObject::RefreshComponent(Component& c) {
  Engine& engine = Engine::Current();
  if (engine.Constructing()) {
    engine.QueueRefresh(*this);
    return;
  }
  if (c.IsPendingDestroy() && !c.inEnabledState_) return;
  if (!c.awoken_ && ActiveInHierarchy()) {
    // Set before the hook, so a refresh triggered from within Awake cannot run it a second time.
    c.awoken_ = true;
    engine.ComponentCreated().Raise(c);
    c.Awake();
  }
  if (!c.awoken_) return;
  // Worked out after Awake, so a component that disables itself or its object there is not
  // enabled.
  const bool shouldRun = c.enabled_ && ActiveInHierarchy() && !c.IsPendingDestroy();
  if (shouldRun && !c.inEnabledState_) {
    c.inEnabledState_ = true;
    engine.Register(c);
    c.OnEnable();
  } else if (!shouldRun && c.inEnabledState_) {
    c.inEnabledState_ = false;
    engine.Unregister(c);
    c.OnDisable();
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Passes ownership to the caller: dropping the result deletes the object and its subtree. Null
// means that no owner was found.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  if (parent_) {
    parent_->MarkShapeChanged();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
  }
  return scene_ ? scene_->RemoveRoot(this) : nullptr;
}

// Every component here is disabled before the first OnDestroy, and children follow their parent.
// Nothing is freed; the caller does that by releasing the object.
void GameObject::DestroyNow() {
  MarkPendingDestroy();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.MarkPendingDestroy();
    if (c.inEnabledState_) {
      c.inEnabledState_ = false;
      Engine::Current().Unregister(c);
      c.OnDisable();
    }
  }
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->awoken_) components_[i]->OnDestroy();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyNow();
}

void GameObject::DestroyComponentNow(Component& c) {
  c.MarkPendingDestroy();
  if (c.inEnabledState_) {
    c.inEnabledState_ = false;
    Engine::Current().Unregister(c);
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == &c; });
  // Frees the component, so c dangles from here on.
  if (it != components_.end()) components_.erase(it);
  MarkShapeChanged();
}

void GameObject::Destroy(Object* object) {
  if (object) Engine::Current().Destroy(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (!object) return;
  object->DestroyNow();
  // Going out of scope, this frees the whole subtree, after its hooks ran with the object still
  // attached.
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves: for C in A/B/C, it is A that changes scene.
  GameObject* root = &object->GetTransform().Root()->GetGameObject();
  Scene& persistent = Engine::Current().Scenes().PersistentScene();
  if (root->GetScene() == &persistent) return;
  std::unique_ptr<GameObject> owned = root->DetachFromOwner();
  if (owned) persistent.AddRoot(std::move(owned));
}

}  // namespace engine
