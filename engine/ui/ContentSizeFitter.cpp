/*
 * Resizes a rectangle, axis by axis, to the preferred size of the layout group beside it, and
 * marks the object changed when a fit setting is written, so that the next Canvas::Refresh lays
 * the tree out again.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Apply() {
  LayoutGroup* group = GetGameObject().GetComponent<LayoutGroup>();
  if (!group) return;
  RectTransform& rect = RectTransform::Of(GetGameObject());
  const glm::vec2 preferred = group->PreferredSize();
  // An Unconstrained axis keeps its present size: a 300 by 200 rectangle with a preferred size of
  // 280 by 640 and only the vertical fit set becomes 300 by 640.
  glm::vec2 size = rect.Size();
  if (horizontal_ == Fit::PreferredSize) size.x = preferred.x;
  if (vertical_ == Fit::PreferredSize) size.y = preferred.y;
  if (size != rect.Size()) rect.SetSize(size);
}

void ContentSizeFitter::SetHorizontalFit(Fit f) {
  horizontal_ = f;
  GetGameObject().MarkChanged();
}

void ContentSizeFitter::SetVerticalFit(Fit f) {
  vertical_ = f;
  GetGameObject().MarkChanged();
}

const FieldTable<ContentSizeFitter>& ContentSizeFitter::Fields() {
  static const auto table = FieldTable<ContentSizeFitter>()
                                .Add("horizontalFit", &ContentSizeFitter::horizontal_)
                                .Add("verticalFit", &ContentSizeFitter::vertical_);
  return table;
}

void ContentSizeFitter::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  GetGameObject().MarkChanged();
}

}  // namespace engine::ui
