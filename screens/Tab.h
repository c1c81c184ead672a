#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"

enum class TabType { Skins = 0, Backs = 1 };

template <>
struct engine::EnumNames<TabType> {
  static constexpr const char* kNames[] = {"Skins", "Backs"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};

// One tab of a tab strip: its background shows whether it is the chosen one, by its picture, its
// height and its colour (a tab that kept its own colour whatever its state read as chosen).
class Tab : public engine::Component {
 public:
  TabType tabType = TabType::Skins;
  engine::Ref<engine::ui::Image> backgroundImage;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> nonActiveSprite;
  glm::vec2 activeParams{0, 120};     // y: the background's height when chosen
  glm::vec2 nonActiveParams{0, 100};  // y: its height otherwise
  engine::Color activeColor = engine::Color::White();
  engine::Color nonActiveColor = engine::Color::White();
  engine::Event<Tab&> OnClick;

  TabType GetTabType() const { return tabType; }
  void OnButtonClick();
  void SetState(bool state);
  bool IsChosen() const { return m_state; }

  static void RegisterOperations();
  static const engine::FieldTable<Tab>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  bool m_state = false;
};
