#pragma once
#include "engine/core/FieldTable.h"
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object with its first material, while the component
// is active and enabled.
class MeshRenderer : public Component {
 public:
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  // This renderer's own copy of its material, made on first use so edits leave the shared one alone.
  const std::shared_ptr<Material>& GetMaterial();

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The authored fields, declared once.
  static const FieldTable<MeshRenderer>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsInstance_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
