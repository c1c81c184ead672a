#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToneEffect.h"
#include "screens/AchievementRank.h"
#include "ui_framework/ButtonController.h"

class LevelBonusItemInfo;

// The card of a milestone's bonus level: its toy with a play badge; a tap asks to play it again.
// A locked card is toned grey, shows no play badge and takes no taps.
class AchievementBonus : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> bonusImage;
  engine::Ref<engine::ui::ToneEffect> uiEffect;
  DisabledConfig disabledConfig;  // authored as disabledEffectFactor, disabledColor, disabledColorFactor
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<Vantorel::Core::Ui::ButtonController> button;  // the card's own button
  engine::Event<LevelBonusItemInfo&> OnClick;
  LevelBonusItemInfo* levelBonusItemInfo = nullptr;
  bool isLocked = false;

  void Init(LevelBonusItemInfo* bonus);
  void SetLocked();
  void OnBonusClick();

  static const engine::FieldTable<AchievementBonus>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
