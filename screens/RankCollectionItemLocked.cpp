/*
 * Fills a locked page with the level its rank needs, and switches its highlight through the shared
 * Animate.
 */
#include "screens/RankCollectionItemLocked.h"

#include <string>

#include "content/LevelRewardItem.h"

void RankCollectionItemLocked::Init(LevelRewardItem* rankCollectionItem) {
  RankCollectionItem::Init(rankCollectionItem);
  if (engine::ui::Text* name = rankNameText.Get(); name && rankCollectionItem)
    name->SetText("Level " + std::to_string(rankCollectionItem->NeedLevel()));
}

void RankCollectionItemLocked::Highlight() {
  // A repeated call returns here, so the tweens do not restart.
  if (IsHighlighted) return;
  IsHighlighted = true;
  Animate(1, 1.4f);
}

void RankCollectionItemLocked::StopHighlight() {
  if (!IsHighlighted) return;
  IsHighlighted = false;
  Animate(0, 1);
}
