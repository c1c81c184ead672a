/*
 * Fills the asset's one Material in place from its authored fields, so whoever already holds the
 * Shared() pointer sees the loaded values.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

void MaterialAsset::Load(const FieldReader& fields, ObjectReadContext&) {
  material_->SetName(fields.Path());
  std::string baseMap;
  // A missing or empty baseMap leaves the main texture as it was.
  if (fields.Read("baseMap", baseMap) && !baseMap.empty())
    material_->SetMainTexture(TextureLibrary::Of(Engine::Current()).Load(baseMap));
  material_->SetColor(fields.Get("color", Color::White()));
  material_->SetFloat(Material::kSmoothness, fields.Get("smoothness", 0.5f));
  material_->SetTransparent(fields.Get("transparent", false));
}

}  // namespace engine
