/*
 * Fills a reached page with the rank's name and band colour, and adds a glow to the shared
 * highlight tweens. Highlight and StopHighlight are guarded by IsHighlighted, so each acts only on
 * a real change of state. The glow switches at once, while the frame and badge take kFade.
 */
#include "screens/RankCollectionItemSimple.h"

#include "content/LevelHallFameItem.h"
#include "engine/core/GameObject.h"

const engine::FieldTable<RankCollectionItemSimple>& RankCollectionItemSimple::Fields() {
  using T = RankCollectionItemSimple;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(RankCollectionItem::Fields())
                                .Add("rankButtonBackground", &T::rankButtonBackground)
                                .Add("backgroundImages", &T::backgroundImages);
  return table;
}

void RankCollectionItemSimple::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankCollectionItemSimple::Init(LevelRewardItem* rankCollectionItem) {
  RankCollectionItem::Init(rankCollectionItem);
  const LevelHallFameItem::RankItem* rank = RankItem() ? RankItem()->RankReward() : nullptr;
  // Without a rank the name and the band keep what the template gave them.
  if (!rank) return;
  if (engine::ui::Text* name = rankNameText.Get()) name->SetText(rank->m_nameRank);
  if (engine::ui::Image* band = rankButtonBackground.Get()) band->SetColor(rank->m_colorBackground);
}

void RankCollectionItemSimple::Highlight() {
  if (IsHighlighted) return;
  IsHighlighted = true;
  for (const engine::Ref<engine::ui::Image>& glow : backgroundImages)
    if (engine::ui::Image* g = glow.Get()) {
      g->GetGameObject().SetActive(true);
      g->SetColor(engine::Color::White());
    }
  Animate(1, 1.4f);
}

void RankCollectionItemSimple::StopHighlight() {
  if (!IsHighlighted) return;
  IsHighlighted = false;
  for (const engine::Ref<engine::ui::Image>& glow : backgroundImages)
    if (engine::ui::Image* g = glow.Get()) {
      g->SetColor({1, 1, 1, 0});
      g->GetGameObject().SetActive(false);
    }
  // The badge settles at 1.2 here, against 1 on a locked page; highlighted, both grow to 1.4.
  Animate(0, 1.2f);
}
