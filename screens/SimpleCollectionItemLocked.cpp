/*
 * Fills the cell of a simple not yet reached with the level it needs, on top of the base setup.
 */
#include "screens/SimpleCollectionItemLocked.h"

#include <string>

#include "content/LevelRewardItem.h"

const engine::FieldTable<SimpleCollectionItemLocked>& SimpleCollectionItemLocked::Fields() {
  static const auto table = engine::FieldTable<SimpleCollectionItemLocked>()
                                .Inherit(CollectionItem::Fields())
                                .Add("lvlText", &SimpleCollectionItemLocked::lvlText);
  return table;
}

void SimpleCollectionItemLocked::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SimpleCollectionItemLocked::Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) {
  // The controller can be moved because nothing below uses it; item is a plain pointer and stays
  // usable.
  CollectionItem::Init(item, std::move(rewardButtonController));
  // A needed level of 12 gives "LEVEL 12". With no item the label keeps the text it had.
  if (engine::ui::Text* level = lvlText.Get(); level && item) level->SetText("LEVEL " + std::to_string(item->NeedLevel()));
}
