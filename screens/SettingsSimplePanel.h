#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

class SettingsButton;

// The heads-up gear: each tap fans its settings buttons out of it or folds them back, all in step.
class SettingsSimplePanel : public engine::Component {
 public:
  engine::Ref<SettingsButton> soundButton;
  engine::Ref<SettingsButton> vibrationButton;
  engine::Ref<SettingsButton> gdprButton;
  engine::Ref<SettingsButton> menuButton;  // the way on to the settings dialog
  bool isSettingsOpened = false;

  void SettingsButtonClick();
  // The game panel hides its heads-up objects around the gear: the buttons keep their state.
  void Hide() {}

  static const engine::FieldTable<SettingsSimplePanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
  static void RegisterOperations();
};
