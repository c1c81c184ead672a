#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRendererRegistry.h"

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.push_back(std::move(material));
  else materials_.front() = std::move(material);
  ownsInstance_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  else if (!ownsInstance_ && materials_.front()) materials_.front() = materials_.front()->Clone();
  ownsInstance_ = true;
  return materials_.front();
}

void MeshRenderer::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  FieldReader fields(json, context.Path());
  if (const auto* asset = context.Asset<MaterialAsset>(fields, "material")) SetSharedMaterial(asset->Shared());
  fields.Read("sortingOrder", sortingOrder_);
}

void MeshRenderer::OnEnable() { Engine::Current().Service<MeshRendererRegistry>().Add(*this); }

void MeshRenderer::OnDisable() {
  if (auto* registry = Engine::Current().FindService<MeshRendererRegistry>()) registry->Remove(*this);
}

}  // namespace engine
