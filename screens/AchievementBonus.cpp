/*
 * Fills the card of a bonus level and passes on its taps. Init binds the item, its icon and the
 * tap handler and leaves the card unlocked, so SetLocked has to come after it. A tap reaches
 * OnBonusClick, which raises OnClick with the bound item.
 */
#include "screens/AchievementBonus.h"

#include "content/LevelBonusItemInfo.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/RectTransform.h"

const engine::FieldTable<AchievementBonus>& AchievementBonus::Fields() {
  using T = AchievementBonus;
  static const auto table = engine::FieldTable<T>()
                                .Add("bonusImage", &T::bonusImage)
                                .Add("uiEffect", &T::uiEffect)
                                .Add("playButton", &T::playButton)
                                .Add("button", &T::button);
  return table;
}

void AchievementBonus::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  const engine::FieldReader fields(json, context.Path());
  Fields().Read(*this, fields, context);
  // Read from the same reader as the other fields, because its values lie directly in the
  // component's object and not in a nested one.
  disabledConfig.Read(fields);
}

void AchievementBonus::Init(LevelBonusItemInfo* bonus) {
  levelBonusItemInfo = bonus;
  isLocked = false;
  if (engine::ui::Image* icon = bonusImage.Get(); icon && bonus && !bonus->m_iconBonus.empty())
    icon->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(bonus->m_iconBonus)));
  // Removes the grey tone that an earlier SetLocked may have left.
  DisabledConfig::Clear(uiEffect.Get());
  if (Vantorel::Core::Ui::ButtonController* card = button.Get()) {
    // The handler captures a Ref and tests it at the time of the tap, instead of relying on a raw
    // this.
    engine::Ref<AchievementBonus> self(this);
    card->SetButtonLogic([self] { if (self) self->OnBonusClick(); }, nullptr, "", nullptr);
  }
}

void AchievementBonus::SetLocked() {
  isLocked = true;
  disabledConfig.ApplyTo(uiEffect.Get());
  if (engine::GameObject* play = playButton.Get()) play->SetActive(false);
  // without the play badge the toy may sit lower on its card
  if (engine::ui::Image* icon = bonusImage.Get()) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(icon->GetGameObject());
    rect.SetOffsetMin({rect.OffsetMin().x, 20});
  }
}

void AchievementBonus::OnBonusClick() {
  // The button stays wired on a locked card, so the lock takes effect here. The null test is
  // needed because listeners receive the item by reference.
  if (isLocked || !levelBonusItemInfo) return;
  OnClick.Raise(*levelBonusItemInfo);
}
