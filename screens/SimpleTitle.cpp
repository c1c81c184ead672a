/*
 * Shows and hides a label by tweening its colour between opaque and transparent white, so a tint
 * set elsewhere gives way to white. With no title set, the calls do nothing and OnFadeCompleted is
 * not raised.
 */
#include "screens/SimpleTitle.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

const engine::FieldTable<SimpleTitle>& SimpleTitle::Fields() {
  static const auto table = engine::FieldTable<SimpleTitle>().Add("title", &SimpleTitle::title);
  return table;
}

void SimpleTitle::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SimpleTitle::SetText(const std::string& str) {
  if (engine::ui::Text* text = title.Get()) text->SetText(str);
}

void SimpleTitle::UnFade() {
  if (engine::ui::Text* text = title.Get()) engine::ui::UiTweens::ColorTo(*text, engine::Color(1, 1, 1, 1), kFadeTime);
}

void SimpleTitle::Fade() {
  engine::ui::Text* text = title.Get();
  if (!text) return;
  // The tween may finish after this component is gone, so its callback tests the Ref first.
  engine::Ref<SimpleTitle> self(this);
  engine::ui::UiTweens::ColorTo(*text, engine::Color(1, 1, 1, 0), kFadeTime).OnComplete([self] {
    if (self) self->OnFadeCompleted.Raise();
  });
}
