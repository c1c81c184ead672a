/*
 * Draws a tab's state and passes its clicks on. A click does not change the look: it raises
 * OnClick with the tab itself, and a listener such as TabManager answers by calling SetState on
 * the tabs of its strip.
 */
#include "screens/Tab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/ui/RectTransform.h"
#include "feedback/AudioManager.h"

const engine::FieldTable<Tab>& Tab::Fields() {
  using T = Tab;
  static const auto table = engine::FieldTable<T>()
                                .Add("tabType", &T::tabType)
                                .Add("backgroundImage", &T::backgroundImage)
                                .Add("activeSprite", &T::activeSprite)
                                .Add("nonActiveSprite", &T::nonActiveSprite)
                                .Add("activeParams", &T::activeParams)
                                .Add("nonActiveParams", &T::nonActiveParams)
                                .Add("activeColor", &T::activeColor)
                                .Add("nonActiveColor", &T::nonActiveColor);
  return table;
}

void Tab::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void Tab::OnButtonClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  OnClick.Raise(*this);
}

void Tab::SetState(bool state) {
  // The state is stored before the image is looked up, so IsChosen is right even for a tab without
  // a background.
  m_state = state;
  engine::ui::Image* image = backgroundImage.Get();
  if (!image) return;
  image->SetSprite(state ? activeSprite : nonActiveSprite);
  image->SetColor(state ? activeColor : nonActiveColor);
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(image->GetGameObject());
  // Only the height follows the state, 120 when chosen and 100 otherwise by default; the width is
  // written back as it was.
  rect.SetSizeDelta({rect.SizeDelta().x, state ? activeParams.y : nonActiveParams.y});
}

void Tab::RegisterOperations() {
  engine::Operations::Register<Tab>("OnButtonClick", [](Tab& t) { t.OnButtonClick(); });
}
