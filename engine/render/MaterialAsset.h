#pragma once
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/render/Material.h"

namespace engine {

// A material authored as a data asset, shared by everything that names it: setting its base
// texture re-skins every mesh that uses it at once.
// {"type": "Material", "fields": {"baseMap": "textures/popit.png", "color": [1, 1, 1, 1],
//   "smoothness": 0.5, "transparent": false}}
class MaterialAsset : public DataAsset {
 public:
  const std::shared_ptr<Material>& Shared() const { return material_; }

  void Load(const FieldReader& fields, ObjectReadContext& context) override;

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

}  // namespace engine
