#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}
class ContainerZone;

// The frame of a level: one zone per part, in the order of the level's parts, and the two
// highlight materials its drop targets switch between.
class LevelZone : public engine::Component {
 public:
  std::shared_ptr<engine::Material> m_matSelectZone;
  std::shared_ptr<engine::Material> m_matDeSelectZone;

  // Authoring: stores the zones and hands each the two materials.
  void Init(const std::vector<ContainerZone*>& zones);
  ContainerZone* GetZoneItemToIndex(int index) const;  // null outside the list
  std::vector<ContainerZone*> ContainerZones() const;

 private:
  std::vector<engine::Ref<ContainerZone>> m_containerZones;
};
