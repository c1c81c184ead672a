/*
 * Fills one row of the album by re-parenting cells that already exist; nothing is created here,
 * and entries whose cell is gone are skipped.
 */
#include "screens/CollectionItemGroup.h"

const engine::FieldTable<CollectionItemGroup>& CollectionItemGroup::Fields() {
  static const auto table = engine::FieldTable<CollectionItemGroup>().Add("content", &CollectionItemGroup::content);
  return table;
}

void CollectionItemGroup::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void CollectionItemGroup::Init(const std::vector<CollectionGroup>& items) {
  for (const CollectionGroup& item : items)
    if (engine::GameObject* cell = item.instantiatedItem.Get()) AddEmpty(*cell);
}

void CollectionItemGroup::AddEmpty(engine::GameObject& object) {
  // With no content set, the row's own transform becomes the parent, so the cells still land in
  // it.
  engine::ui::RectTransform* row = content.Get();
  object.GetTransform().SetParent(row ? &row->GetGameObject().GetTransform() : &GetGameObject().GetTransform(), false);
}
