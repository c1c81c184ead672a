/*
 * Turns a UI component into coloured quads and hands them to the draw list. GetMesh keeps the
 * built mesh until it is marked dirty, the rectangle differs or MeshOutdated reports a change; a
 * rebuild runs OnPopulateMesh and then the enabled mesh effects. Draw takes that mesh to screen
 * space and applies group alpha and clipping on the way out, so neither is stored in it.
 */
#include "engine/ui/Graphic.h"

#include <glm/mat4x4.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }
Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }
Rect Graphic::GetRect() const { return GetRectTransform().GetRect(); }

float Graphic::InheritedAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

bool Graphic::IsDrawn() const { return IsActiveAndEnabled() && !IsPendingDestroy(); }

bool Graphic::Raycast(glm::vec2 screen) const {
  return GetRectTransform().ContainsScreenPoint(screen) && CanvasGroup::AllowsRaycasts(GetGameObject());
}

const UiMesh& Graphic::GetMesh() {
  Rect rect = GetRect();
  // Comparing rectangles catches a resize even when nothing marked the mesh dirty.
  if (!dirty_ && rect == builtFor_ && !MeshOutdated()) return mesh_;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  // Effects run one after another on the same mesh, so each sees what the ones before it made.
  for (BaseMeshEffect* effect : GetGameObject().GetComponents<BaseMeshEffect>())
    if (effect->Enabled()) effect->ModifyMesh(mesh_);
  builtFor_ = rect;
  dirty_ = false;
  return mesh_;
}

std::shared_ptr<Texture> Graphic::MainTexture() const { return Texture::White(); }

void Graphic::Draw(DrawList2D& list) {
  const float groupAlpha = CanvasGroup::EffectiveAlpha(GetGameObject());
  // Leaving here also puts off the rebuild: a dirty mesh under an invisible group waits until it
  // shows.
  if (groupAlpha <= 0) return;
  const UiMesh& mesh = GetMesh();
  if (mesh.quads.empty()) return;
  const glm::mat4 toScreen = GetTransform().LocalToWorldMatrix();
  const std::shared_ptr<Texture> texture = MainTexture();
  const std::optional<Rect> clip = RectMask::ClipRect(GetGameObject());
  if (clip) list.PushClip(*clip);
  for (const UiMesh::Quad& quad : mesh.quads) {
    DrawList2D::Quad out;
    for (size_t i = 0; i < quad.size(); ++i) {
      Color c = quad[i].color;
      // Scales a copy of the vertex colour, so a fading group needs no rebuild: a vertex alpha of
      // 0.5 in a group at 0.5 is drawn at 0.25.
      c.a *= groupAlpha;
      out[i] = {glm::vec2(toScreen * glm::vec4(quad[i].position, 0, 1)), quad[i].uv, c};
    }
    list.AddQuad(out, texture, Kind());
  }
  // Pairs with the push above; the early returns all come before it, so the clip stack stays
  // balanced.
  if (clip) list.PopClip();
}

void Graphic::OnPopulateMesh(UiMesh& mesh) { mesh.AddQuad(GetRect(), {0, 0, 1, 1}, color_); }

const FieldTable<Graphic>& Graphic::Fields() {
  static const auto table = FieldTable<Graphic>()
                                .Add("color", &Graphic::color_, &Graphic::SetColor)
                                .Add("raycastTarget", &Graphic::raycastTarget_)
                                .Animated<float>(
                                    "alpha", [](Graphic& g) { return g.color_.a; },
                                    [](Graphic& g, float alpha) {
                                      Color c = g.color_;
                                      c.a = alpha;
                                      // Goes through SetColor, so an animated alpha marks the mesh
                                      // dirty, and a repeated value does not.
                                      g.SetColor(c);
                                    });
  return table;
}

void Graphic::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // Marks the mesh even if the authored colour equals the present one, where SetColor would return
  // early.
  SetVerticesDirty();
}

}  // namespace engine::ui
