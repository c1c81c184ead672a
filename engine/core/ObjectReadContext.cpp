/*
 * Finds objects by path in the tree being read and runs the reference assignments deferred until
 * that tree was complete.
 */
#include "engine/core/ObjectReadContext.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Scene.h"

namespace engine {

void ObjectReadContext::RunFixups() {
  // Moved out first, so a fixup that defers another does not disturb the loop; the new one waits
  // for the next RunFixups.
  std::vector<std::function<void()>> fixups = std::move(fixups_);
  fixups_.clear();
  for (auto& fixup : fixups) fixup();
}

GameObject* ObjectReadContext::FindObject(std::string_view path) const {
  if (root_) {
    if (path.empty() || path == ".") return root_;
    Transform* t = root_->GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
  }
  return scene_ ? scene_->Find(path) : nullptr;
}

DataAsset* ObjectReadContext::LoadAsset(const std::string& path) const { return assets_.Load(path); }

}  // namespace engine
