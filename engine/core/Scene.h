#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the root objects it owns.
class Scene {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  // Why building the scene stopped part way (its definition has a fault); empty when it built whole.
  const std::string& LoadError() const { return loadError_; }
  const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
  size_t RootCount() const { return roots_.size(); }
  // "root/child/grandchild"
  GameObject* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend class Engine;
  void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
  int IndexOfRoot(const GameObject* object) const;

  std::string name_;
  int handle_;
  bool loaded_ = true;
  std::string loadError_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
