#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/Text.h"
#include "screens/AchievementBonus.h"
#include "screens/AchievementRank.h"
#include "ui_framework/UiBaseAnimUtil.h"

class LevelBonusItemInfo;
class LevelRewardItem;

// One milestone of the road of simples: the level that reaches it, the card of its bonus level and,
// when the step awards one, its rank badge. The first milestone is the start flag alone. A milestone
// ahead of the player is greyed and its card locked.
class AchievementItem : public engine::Component {
 public:
  engine::Ref<Vantorel::Core::Ui::UiBaseAnimUtil> animationComponent;
  engine::Ref<engine::GameObject> flagImage;
  engine::Ref<engine::ui::Text> needLevel;
  engine::Ref<AchievementRank> rank;
  engine::Ref<AchievementBonus> bonus;
  engine::Ref<engine::ui::Image> backImage;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> nonActiveSprite;
  engine::Event<LevelBonusItemInfo&> OnBonusClickEvent;

  void Init(LevelRewardItem* rewardItem);
  void SetDisabled();
  void SetEnabled();
  void OnBonusClick(LevelBonusItemInfo& levelBonusItemInfo) { OnBonusClickEvent.Raise(levelBonusItemInfo); }
  bool IsReached() const { return m_reached; }

  static const engine::FieldTable<AchievementItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  bool m_reached = false;
  bool m_cardHeard = false;  // the card's event lives and dies with this milestone
};
