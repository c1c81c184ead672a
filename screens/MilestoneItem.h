#pragma once
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/Text.h"
#include "screens/AchievementRank.h"

class LevelRewardItem;

namespace UI {

// One milestone of the rank road: the level that reaches it and its rank badge, on the left or the
// right of the road by its place among the road's milestones; the first milestone is the start flag.
class RankItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> flagImage;
  engine::Ref<engine::ui::Text> needLevel;
  engine::Ref<AchievementRank> rankLeft;
  engine::Ref<AchievementRank> rankRight;
  engine::Ref<engine::ui::Image> backImage;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> nonActiveSprite;

  void Init(LevelRewardItem* rewardItem);
  void SetDisabled();
  void SetEnabled();
  AchievementRank* Rank() const { return m_rank.Get(); }
  bool IsReached() const { return m_reached; }

  static const engine::FieldTable<RankItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  engine::Ref<AchievementRank> m_rank;
  bool m_reached = false;
};

}  // namespace UI
