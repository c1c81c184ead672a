#include "screens/AchievementRank.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLibrary.h"

const engine::FieldTable<AchievementRank>& AchievementRank::Fields() {
  using T = AchievementRank;
  static const auto table = engine::FieldTable<T>()
                                .Add("footerImage", &T::footerImage)
                                .Add("rankImage", &T::rankImage)
                                .Add("rankNameText", &T::rankNameText)
                                .Add("rankImageEffect", &T::rankImageEffect)
                                .Add("rankNameBackColorDisabled", &T::rankNameBackColorDisabled)
                                .Add("rankNameColorDisabled", &T::rankNameColorDisabled);
  return table;
}

void AchievementRank::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  const engine::FieldReader fields(json, context.Path());
  Fields().Read(*this, fields, context);
  fields.Read("disabledEffectFactor", disabledConfig.effectFactor);
  fields.Read("disabledColor", disabledConfig.color);
  fields.Read("disabledColorFactor", disabledConfig.colorFactor);
}

void AchievementRank::Init(const LevelHallFameItem::RankItem& rank) {
  if (engine::ui::Image* icon = rankImage.Get())
    icon->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(rank.m_iconRank)));
  if (engine::ui::Text* name = rankNameText.Get()) name->SetText(rank.m_nameRank);
  if (engine::ui::Image* footer = footerImage.Get()) footer->SetColor(rank.m_colorBackground);
  if (engine::ui::ToneEffect* tone = rankImageEffect.Get()) {
    tone->SetEffectFactor(0);
    tone->SetColorFactor(0);
    tone->SetEffectColor(engine::Color::White());
  }
}

void AchievementRank::SetLocked() {
  if (engine::ui::ToneEffect* tone = rankImageEffect.Get()) {
    tone->SetEffectFactor(disabledConfig.effectFactor);
    tone->SetColorFactor(disabledConfig.colorFactor);
    tone->SetEffectColor(disabledConfig.color);
  }
  if (engine::ui::Image* footer = footerImage.Get()) footer->SetColor(rankNameBackColorDisabled);
  if (engine::ui::Text* name = rankNameText.Get()) name->SetColor(rankNameColorDisabled);
}
