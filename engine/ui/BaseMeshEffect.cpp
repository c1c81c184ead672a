/*
 * Marks the vertices of the graphic on the same object dirty; without a graphic, nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::GetGraphic() const { return GetGameObject().GetComponent<Graphic>(); }

void BaseMeshEffect::MarkDirty() {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace engine::ui
