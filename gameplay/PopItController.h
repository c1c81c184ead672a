#pragma once
#include <memory>
#include <vector>

#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"

namespace engine {
class AudioClip;
}
class PopItItem;

// One solid piece of a part: one mesh with one collider, and the bubbles that sit on it.
class PopItController : public engine::Component {
 public:
  static constexpr double kPopInterval = 0.05;

  // Authoring: appends a bubble.
  void Init(PopItItem& popItItem);

  void InitSound(const std::shared_ptr<const engine::AudioClip>& sound);
  bool IsAllPopItItems() const;
  std::vector<PopItItem*> GetPopItItems() const;
  void ShowPop();  // every bubble's collider on
  void Clear() { m_listPopItItems.clear(); }
  void Select();    // collider off
  void DeSelect();  // collider on
  void EnableMeshCollider(bool isEnable);
  // Pops the bubbles in order, 0.05 s apart (each pops at once, then the wait).
  engine::RoutineHandle PopItems();

  engine::MeshCollider* MeshCollider() const { return m_meshCollider.Get(); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<PopItItem>> m_listPopItItems;
  engine::Ref<engine::MeshCollider> m_meshCollider;
};
