/*
 * Dresses a rank badge from its content record and, when asked, covers it with the locked look.
 * Init writes the icon, name and footer colour and clears the grey tone; SetLocked then overwrites
 * the footer and tones the icon. A locked badge therefore needs Init first and SetLocked second,
 * since the reverse order would bring back the rank's own footer colour and an untoned icon.
 */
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
  // The locked look is not in the field table, so it is read separately through the same reader.
  disabledConfig.Read(fields);
}

void DisabledConfig::Read(const engine::FieldReader& fields) {
  fields.Read("disabledEffectFactor", effectFactor);
  fields.Read("disabledColor", color);
  fields.Read("disabledColorFactor", colorFactor);
}

void DisabledConfig::ApplyTo(engine::ui::ToneEffect* tone) const {
  // A badge without a tone effect is allowed; its footer and name can still show the locked
  // colours.
  if (!tone) return;
  tone->SetEffectFactor(effectFactor);
  tone->SetColorFactor(colorFactor);
  tone->SetEffectColor(color);
}

void DisabledConfig::Clear(engine::ui::ToneEffect* tone) {
  if (!tone) return;
  tone->SetEffectFactor(0);
  tone->SetColorFactor(0);
  tone->SetEffectColor(engine::Color::White());
}

void AchievementRank::Init(const LevelHallFameItem::RankItem& rank) {
  if (engine::ui::Image* icon = rankImage.Get())
    icon->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(rank.m_iconRank)));
  if (engine::ui::Text* name = rankNameText.Get()) name->SetText(rank.m_nameRank);
  if (engine::ui::Image* footer = footerImage.Get()) footer->SetColor(rank.m_colorBackground);
  // Clears any tone left by an earlier SetLocked, so that a badge object can be filled again.
  DisabledConfig::Clear(rankImageEffect.Get());
}

void AchievementRank::SetLocked() {
  disabledConfig.ApplyTo(rankImageEffect.Get());
  if (engine::ui::Image* footer = footerImage.Get()) footer->SetColor(rankNameBackColorDisabled);
  if (engine::ui::Text* name = rankNameText.Get()) name->SetColor(rankNameColorDisabled);
}
