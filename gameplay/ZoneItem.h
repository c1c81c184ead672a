#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"


// One drop target of a zone: a box collider the dragged part's ray can meet, and the drawings
// (every mesh renderer below it) that light up while the part is over the zone.
class ZoneItem : public engine::Component {
 public:
  // Stores the materials, takes the collider and the renderers below, and switches the collider off.
  void Init(std::shared_ptr<engine::Material> on, std::shared_ptr<engine::Material> off);
  void ShowCollider();
  void HideCollider();
  void ShowItem();
  void HideItem();
  void SetColorSelectSpriteRenderer() { SetColorMaterial(m_matOn); }
  void SetColorDeSelectSpriteRenderer() { SetColorMaterial(m_matOff); }
  void SetColorMaterial(const std::shared_ptr<engine::Material>& mat);

  engine::BoxCollider* BoxCollider() const { return m_boxCollider.Get(); }
  std::vector<engine::MeshRenderer*> MeshRenderers() const;
  const std::shared_ptr<engine::Material>& MatOn() const { return m_matOn; }
  const std::shared_ptr<engine::Material>& MatOff() const { return m_matOff; }

 private:
  engine::Ref<engine::BoxCollider> m_boxCollider;
  std::vector<engine::Ref<engine::MeshRenderer>> m_meshRenderer;
  std::shared_ptr<engine::Material> m_matOn;
  std::shared_ptr<engine::Material> m_matOff;
};
