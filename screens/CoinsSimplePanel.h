#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui_framework/UiAnimationComponent.h"

namespace engine::ui {
class Text;
}

// The crystal counter of the heads-up display. Its rect is where flying crystals land (the object
// is named "Crystal Counter", as the coin manager looks for it); the panel slides in when crystals
// start to fly and out when a reward screen or a bonus level takes the screen. A build without
// currency shows none.
class CoinsSimplePanel : public engine::Component {
 public:
  engine::Ref<Vantorel::Core::Ui::UiAnimationComponent> animationComponent;
  engine::Ref<Vantorel::Core::Ui::UiAnimationComponent> coinAnimation;
  engine::Ref<engine::ui::Text> diamonds;
  engine::Ref<engine::GameObject> rect;
  bool isCoinPanelOpened = false;

  void Init();
  void Show() { SetCoinPanelState(true); }
  void Hide() { SetCoinPanelState(false); }
  void SetCoinPanelState(bool state);
  void OnStartFly();
  void OnCoinEndFly();
  void OnMoneyUpdate();
  int StatesPlayed() const { return m_statesPlayed; }

  static const engine::FieldTable<CoinsSimplePanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Start() override;
  // Until crystals land through the coin manager's flights, the count is kept up from the balance.
  void Update() override;

 private:
  int m_shown = -1;
  int m_statesPlayed = 0;
};
