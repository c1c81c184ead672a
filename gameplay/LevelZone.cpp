/*
 * Keeps a level's zones in order and gives each the two highlight materials, which must be set
 * before Init runs.
 */
#include "gameplay/LevelZone.h"

#include "gameplay/ContainerZone.h"

void LevelZone::Init(const std::vector<ContainerZone*>& zones) {
  m_containerZones.assign(zones.begin(), zones.end());
  for (ContainerZone* zone : ContainerZones()) zone->Init(m_matSelectZone, m_matDeSelectZone);
}

ContainerZone* LevelZone::GetZoneItemToIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_containerZones.size())) return nullptr;
  return m_containerZones[static_cast<size_t>(index)].Get();
}

// Leaves out refs that have become null, so positions here can differ from the indices
// GetZoneItemToIndex takes.
std::vector<ContainerZone*> LevelZone::ContainerZones() const {
  std::vector<ContainerZone*> zones;
  for (const auto& zone : m_containerZones)
    if (zone) zones.push_back(zone.Get());
  return zones;
}
