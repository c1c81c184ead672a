/*
 * Owns a scene's root objects in order and passes that ownership in and out. Find matches the
 * first path segment against root names and leaves the rest to the root's transform.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    // Root names may repeat: for "A/B", an A without a child B is passed over and the next A is
    // tried.
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  GameObject* raw = object.get();
  // The default of -1 appends, as does an index past the end.
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + index, std::move(object));
  }
  raw->SetSceneRecursive(this);
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object; the caller now owns it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

int Scene::IndexOfRoot(const GameObject* object) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == object) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
