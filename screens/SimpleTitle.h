#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// The heads-up title ("Level 4", a bonus level's name) that fades in and out.
class SimpleTitle : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.2f;

  engine::Ref<engine::ui::Text> title;
  engine::Event<> OnFadeCompleted;

  void SetText(const std::string& str);
  void Show() { UnFade(); }
  void Hide() { Fade(); }
  void UnFade();
  void Fade();

  static const engine::FieldTable<SimpleTitle>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
