#pragma once
#include <vector>

#include "content/PopItSkinItem.h"
#include "content/SkinCollection.h"

// The pop-it skin collection: its shared material is the look of every toy.
//   {"type": "PopItSkinData", "fields": {"m_matPopit": "<Material>", "m_popItSkinStartItem": "<skin>",
//    "m_popItSkinItems": ["<skin>", ...]}}
class PopItSkinData : public SkinCollection {
 public:
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  std::vector<BaseSkinItem*> GetOpenPopItSkinItems() const { return OpenItems(); }
  std::vector<BaseSkinItem*> GetClosePopSkinItems() const { return CloseItems(); }
  std::vector<BaseSkinItem*> GetTryPopItSkinItems() const { return TryItems(); }
  void SelectPopItItem(PopItSkinItem& skin) { OnSelected(skin); }
  void TrySelectPopItItem(PopItSkinItem& skin) { OnTrySelected(skin); }

 protected:
  void Subscribe() override;
  SkinLook* Followers() const override;

 private:
  engine::Subscription<PopItSkinItem&> m_onSelected;
  engine::Subscription<PopItSkinItem&> m_onTrySelected;
};
