/*
 * Fills the cell of a saved simple with its name and makes a tap call OnClick. The base class
 * takes the item first, and the name is then read through Bonus().
 */
#include "screens/SimpleCollectionItem.h"

#include "content/LevelBonusItemInfo.h"

const engine::FieldTable<SimpleCollectionItem>& SimpleCollectionItem::Fields() {
  using T = SimpleCollectionItem;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(CollectionItem::Fields())
                                .Add("bonusNameText", &T::bonusNameText)
                                .Add("buttonController", &T::buttonController);
  return table;
}

void SimpleCollectionItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SimpleCollectionItem::Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) {
  CollectionItem::Init(item, std::move(rewardButtonController));
  if (engine::ui::Text* name = bonusNameText.Get(); name && Bonus()) name->SetText(Bonus()->levelName);
  if (Vantorel::Core::Ui::ButtonController* button = buttonController.Get()) {
    // The handler holds a Ref and tests it, so a press that arrives after the cell is gone does
    // nothing.
    engine::Ref<SimpleCollectionItem> self(this);
    button->SetButtonLogic([self] { if (self) self->OnClick(); }, nullptr, "", nullptr);
  }
}
