/*
 * Holds what the gallery pages share: Init keeps the hall-of-fame step and loads its badge, and
 * Animate runs the tweens that the derived pages start from Highlight and StopHighlight. RankItem
 * returns the step kept by Init, so derived code must call this Init before it asks for the rank.
 */
#include "screens/RankCollectionItem.h"

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardItem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

const engine::FieldTable<RankCollectionItem>& RankCollectionItem::Fields() {
  using T = RankCollectionItem;
  static const auto table = engine::FieldTable<T>()
                                .Add("itemImage", &T::itemImage)
                                .Add("rankNameText", &T::rankNameText)
                                .Add("button", &T::button);
  return table;
}

void RankCollectionItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankCollectionItem::Init(LevelRewardItem* rankCollectionItem) {
  m_rankItem = rankCollectionItem ? rankCollectionItem->m_hallFameReward : nullptr;
  const LevelHallFameItem::RankItem* rank = m_rankItem ? m_rankItem->RankReward() : nullptr;
  // With no item or no rank the image keeps the sprite it had.
  if (engine::ui::Image* image = itemImage.Get(); image && rank)
    image->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(rank->m_iconRank)));
}

void RankCollectionItem::Animate(float alpha, float scale) {
  if (engine::ui::CanvasGroup* frame = button.Get()) {
    // Ends a fade still running, so that a quick switch does not leave two tweens pulling the
    // alpha different ways.
    engine::Tweens::Kill(*frame);
    engine::ui::UiTweens::Fade(*frame, alpha, kFade);
  }
  if (engine::ui::Image* image = itemImage.Get()) {
    engine::Transform& transform = image->GetGameObject().GetTransform();
    engine::Tweens::Kill(transform);
    engine::Tweens::Scale(transform, scale, kFade);
  }
}
