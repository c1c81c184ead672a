/*
 * Manages a renderer's materials and enters the renderer in the registry while it is enabled. The
 * first material starts out shared; GetMaterial swaps it for a private clone, and ownsInstance_
 * remembers that so later calls return the same clone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRendererRegistry.h"

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
  // The function returns a reference, so the empty case needs a null pointer that outlives the
  // call.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.push_back(std::move(material));
  else materials_.front() = std::move(material);
  // The new material belongs to others too, so the next GetMaterial must clone again.
  ownsInstance_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
  // An empty list gets a new default material, which needs no clone. A null first entry stays null
  // and is returned as such.
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  else if (!ownsInstance_ && materials_.front()) materials_.front() = materials_.front()->Clone();
  ownsInstance_ = true;
  return materials_.front();
}

const FieldTable<MeshRenderer>& MeshRenderer::Fields() {
  using T = MeshRenderer;
  static const auto table = FieldTable<T>()
                                .Custom("material", "asset",
                                        [](T& renderer, const FieldReader& fields, ObjectReadContext& context) {
                                          if (const auto* asset = context.Asset<MaterialAsset>(fields, "material"))
                                            renderer.SetSharedMaterial(asset->Shared());
                                        })
                                .Add("sortingOrder", &T::sortingOrder_);
  return table;
}

void MeshRenderer::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

void MeshRenderer::OnEnable() { Engine::Current().Service<MeshRendererRegistry>().Add(*this); }

void MeshRenderer::OnDisable() {
  // Looks the registry up without requiring it, so disabling is harmless when there is none.
  if (auto* registry = Engine::Current().FindService<MeshRendererRegistry>()) registry->Remove(*this);
}

}  // namespace engine
