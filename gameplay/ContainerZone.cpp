/*
 * Passes each call on to the zone's drop targets, so they change material, collider and visibility
 * as one group. The group calls walk ZoneItems(), which builds a fresh list without the references
 * that no longer resolve, so an empty zone does nothing.
 */
#include "gameplay/ContainerZone.h"

#include "gameplay/ZoneItem.h"

void ContainerZone::Init(const std::vector<ZoneItem*>& zoneItems) {
  m_zoneItems.assign(zoneItems.begin(), zoneItems.end());
}

void ContainerZone::Init(const std::shared_ptr<engine::Material>& on, const std::shared_ptr<engine::Material>& off) {
  for (ZoneItem* item : ZoneItems()) item->Init(on, off);
}

void ContainerZone::SetColorSelectSpriteRenderer() {
  for (ZoneItem* item : ZoneItems()) item->SetColorSelectSpriteRenderer();
}

void ContainerZone::SetColorDeSelectSpriteRenderer() {
  for (ZoneItem* item : ZoneItems()) item->SetColorDeSelectSpriteRenderer();
}

void ContainerZone::ShowCollider() {
  for (ZoneItem* item : ZoneItems()) item->ShowCollider();
}

void ContainerZone::HideCollider() {
  for (ZoneItem* item : ZoneItems()) item->HideCollider();
}

void ContainerZone::ShowItem() {
  for (ZoneItem* item : ZoneItems()) item->ShowItem();
}

void ContainerZone::HideItem() {
  for (ZoneItem* item : ZoneItems()) item->HideItem();
}

// The index counts stored slots, including those ZoneItems() leaves out: with slots A, empty, C,
// index 2 gives C here but C sits at 1 there.
ZoneItem* ContainerZone::GetZoneItemToIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_zoneItems.size())) return nullptr;
  return m_zoneItems[static_cast<size_t>(index)].Get();
}

std::vector<ZoneItem*> ContainerZone::ZoneItems() const {
  std::vector<ZoneItem*> items;
  for (const auto& item : m_zoneItems)
    if (item) items.push_back(item.Get());
  return items;
}
