#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelRewardItem;
class LevelHallFameItem;

// A page of the rank gallery: the rank's badge and a line under it. The player's current rank is
// highlighted (badge grown, its frame shown).
class RankCollectionItem : public engine::Component {
 public:
  static constexpr float kFade = 0.2f;

  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Text> rankNameText;
  engine::Ref<engine::ui::CanvasGroup> button;  // the highlight frame
  bool IsHighlighted = false;

  virtual void Init(LevelRewardItem* rankCollectionItem);
  virtual void Highlight() {}
  virtual void StopHighlight() {}
  // The hall-of-fame step whose rank the page shows.
  LevelHallFameItem* RankItem() const { return m_rankItem; }

  static const engine::FieldTable<RankCollectionItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  // Fades the frame and scales the badge over kFade.
  void Animate(float alpha, float scale);

 private:
  LevelHallFameItem* m_rankItem = nullptr;
};
