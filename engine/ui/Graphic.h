#pragma once
#include "engine/core/FieldTable.h"
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Something a canvas draws: a coloured mesh over its rectangle, optionally a ray-cast target.
// The mesh is built on demand and again whenever it is marked dirty or the rectangle changes;
// every enabled mesh modifier on the same object then rewrites it, in component order.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform& GetRectTransform() const;
  Canvas* GetCanvas() const;
  Rect GetRect() const;  // local units, pivot at the origin

  // Colour alpha times the alpha of the canvas groups above.
  float InheritedAlpha() const;
  // Active and enabled (a transparent graphic is still drawn and still catches the pointer).
  bool IsDrawn() const;
  // Whether a pointer at the screen point lands on this graphic (rectangle and canvas groups).
  virtual bool Raycast(glm::vec2 screen) const;

  void SetVerticesDirty() { dirty_ = true; }
  const UiMesh& GetMesh();
  // Adds the mesh in screen pixels, faded by the canvas groups and cut to the masks above.
  void Draw(DrawList2D& list);
  virtual std::shared_ptr<Texture> MainTexture() const;
  virtual QuadKind Kind() const { return QuadKind::Image; }

  // The authored fields, declared once.
  static const FieldTable<Graphic>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  // Fills the mesh in local units; the default is one quad over the rectangle.
  virtual void OnPopulateMesh(UiMesh& mesh);
  // Whether the mesh built last no longer fits something outside this graphic (a text's font atlas
  // that has grown since), so that it is built again.
  virtual bool MeshOutdated() const { return false; }
  void OnEnable() override { SetVerticesDirty(); }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  bool dirty_ = true;
  Rect builtFor_;
  UiMesh mesh_;
};

}  // namespace engine::ui
