#pragma once
#include <vector>

#include "content/SkinCollection.h"
#include "content/TableSkinItem.h"

// The table skin collection: its shared material is the look of the table behind the toy.
//   {"type": "TableSkinData", "fields": {"m_matTable": "<Material>", "m_tableSkinStartItem": "<skin>",
//    "m_tableSkinItems": ["<skin>", ...]}}
class TableSkinData : public SkinCollection {
 public:
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  std::vector<BaseSkinItem*> GetOpenTableSkinItems() const { return OpenItems(); }
  std::vector<BaseSkinItem*> GetCloseTableSkinItems() const { return CloseItems(); }
  std::vector<BaseSkinItem*> GetTryTableSkinItems() const { return TryItems(); }
  void SelectTableItem(TableSkinItem& skin) { OnSelected(skin); }
  void TrySelectTableItem(TableSkinItem& skin) { OnTrySelected(skin); }

 protected:
  void Subscribe() override;
  // The table repeats its texture across the view.
  void PrepareTexture(engine::Texture& texture) const override;

 private:
  engine::Subscription<TableSkinItem&> m_onSelected;
  engine::Subscription<TableSkinItem&> m_onTrySelected;
};
