/*
 * Dresses its object as the toy on waking, pairing the mesh and the skin made by ShowcaseArt.
 */
#include "app/ShowcaseToy.h"

#include "app/ShowcaseArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace app {

void ShowcaseToy::Awake() {
  engine::GameObject& toy = GetGameObject();
  auto* filter = toy.GetComponent<engine::MeshFilter>();
  // A filter or renderer already on the object is reused and has its mesh or material replaced;
  // one is added only when none is found.
  if (!filter) filter = toy.AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(ShowcaseArt::PopItToy());
  auto material = engine::Material::Create("silicone", ShowcaseArt::RainbowSkin());
  material->SetFloat(engine::Material::kSmoothness, 0.6f);
  auto* renderer = toy.GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = toy.AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
}

}  // namespace app
