/*
 * Switches one drop target between its states. Init must run first: it gathers the collider and
 * renderers the other methods work on, and until then they change nothing. Collider and drawings
 * are switched separately.
 */
#include "gameplay/ZoneItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

void ZoneItem::Init(std::shared_ptr<engine::Material> on, std::shared_ptr<engine::Material> off) {
  m_matOn = std::move(on);
  m_matOff = std::move(off);
  m_boxCollider = GetGameObject().GetComponent<engine::BoxCollider>();
  // A second Init would otherwise list the renderers twice.
  m_meshRenderer.clear();
  for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    m_meshRenderer.emplace_back(renderer);
  // Only the collider is turned off here; the drawings keep their state.
  HideCollider();
}

void ZoneItem::ShowCollider() {
  if (m_boxCollider) m_boxCollider->SetEnabled(true);
}

void ZoneItem::HideCollider() {
  if (m_boxCollider) m_boxCollider->SetEnabled(false);
}

void ZoneItem::ShowItem() {
  for (const auto& renderer : m_meshRenderer)
    if (renderer) renderer->SetEnabled(true);
}

void ZoneItem::HideItem() {
  for (const auto& renderer : m_meshRenderer)
    if (renderer) renderer->SetEnabled(false);
}

void ZoneItem::SetColorMaterial(const std::shared_ptr<engine::Material>& mat) {
  // A null material leaves the present one in place.
  if (!mat) return;
  for (const auto& renderer : m_meshRenderer)
    if (renderer) renderer->SetSharedMaterial(mat);
}

// Skips references that are now empty, so the result can be shorter than the gathered list.
std::vector<engine::MeshRenderer*> ZoneItem::MeshRenderers() const {
  std::vector<engine::MeshRenderer*> renderers;
  for (const auto& renderer : m_meshRenderer)
    if (renderer) renderers.push_back(renderer.Get());
  return renderers;
}
