#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
namespace Vantorel::Core::Ui {
class ButtonController;
}

// Menu opens the settings dialog (the scene binds its click to the game panel); the other three
// are the quick switches.
enum class SettingsType { Sound = 0, Vibration = 1, GDPR = 2, Menu = 3 };

template <>
struct engine::EnumNames<SettingsType> {
  static constexpr const char* kNames[] = {"Sound", "Vibration", "GDPR", "Menu"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 4;
};

// One of the buttons the heads-up gear fans out: folded it is invisible and refuses taps; fanned
// out it slides to its place and takes taps once it is there. Sound and vibration flip their
// setting and show a slash when it is off; the privacy button withdraws the player's consent.
class SettingsButton : public engine::Component {
 public:
  SettingsType settingsType = SettingsType::Sound;
  engine::Ref<engine::ui::Image> lockOverlay;
  engine::Ref<Vantorel::Core::Ui::ButtonController> buttonController;
  float duration = 0.22f;
  int soundPos = -425;
  int vibrationPos = -665;
  int gdprPos = 905;
  int menuPos = -905;
  float startPosAnchoredY = 0;

  // Each throws std::out_of_range for a type it does not know.
  void UpdateButtonState();
  void Show();
  void Hide();
  void Click();
  void OnEndShowAnimation() { SetTouchable(true); }
  void OnEndHideAnimation() { SetTouchable(false); }
  bool IsTouchable() const { return m_touchable; }

  static const engine::FieldTable<SettingsButton>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
  static void RegisterOperations();

 protected:
  void Start() override;

 private:
  int TargetY() const;
  void Move(float alpha, float y, bool touchableAtEnd);
  void SetTouchable(bool touchable);

  bool m_touchable = false;
};
