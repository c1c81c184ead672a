#pragma once
#include "content/LevelHallFameItem.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToneEffect.h"

// The locked look of a badge or card: how far it turns grey and toward which colour.
struct DisabledConfig {
  float effectFactor = 1;
  engine::Color color{0.55f, 0.5f, 0.62f, 1};
  float colorFactor = 0.3f;

  // Authored beside the owner's fields as disabledEffectFactor, disabledColor, disabledColorFactor.
  void Read(const engine::FieldReader& fields);
  void ApplyTo(engine::ui::ToneEffect* tone) const;
  // The untoned look: no effect, white.
  static void Clear(engine::ui::ToneEffect* tone);
};

// A rank badge on the road: its icon over a footer in the rank's colour, with the rank's name; a
// locked badge is toned grey.
class AchievementRank : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> footerImage;
  engine::Ref<engine::ui::Image> rankImage;
  engine::Ref<engine::ui::Text> rankNameText;
  engine::Ref<engine::ui::ToneEffect> rankImageEffect;
  DisabledConfig disabledConfig;  // authored as disabledEffectFactor, disabledColor, disabledColorFactor
  engine::Color rankNameBackColorDisabled = engine::Color::White();
  engine::Color rankNameColorDisabled = engine::Color::White();
  engine::Event<> OnClick;

  void Init(const LevelHallFameItem::RankItem& rank);
  void SetLocked();
  void OnRankCLick() { OnClick.Raise(); }

  static const engine::FieldTable<AchievementRank>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
