#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Graphic;

// A component that rewrites the mesh of the graphic on its object each time that mesh is built
// (vertex colour gradients, tone effects).
class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;
  // The graphic on the same object, or null.
  Graphic* GetGraphic() const;

 protected:
  // Call after changing a setting, so the next draw shows it.
  void MarkDirty();
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
};

}  // namespace engine::ui
