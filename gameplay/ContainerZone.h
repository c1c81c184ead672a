#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}
class ZoneItem;

// The zone of one part on the frame: its drop targets, switched together.
class ContainerZone : public engine::Component {
 public:
  void Init(const std::vector<ZoneItem*>& zoneItems);  // authoring
  void Init(const std::shared_ptr<engine::Material>& on, const std::shared_ptr<engine::Material>& off);
  void SetColorSelectSpriteRenderer();
  void SetColorDeSelectSpriteRenderer();
  void ShowCollider();
  void HideCollider();
  void ShowItem();
  void HideItem();
  ZoneItem* GetZoneItemToIndex(int index) const;  // null outside the list
  std::vector<ZoneItem*> ZoneItems() const;

 private:
  std::vector<engine::Ref<ZoneItem>> m_zoneItems;
};
