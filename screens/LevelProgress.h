#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

// Heads-up widgets of the game screen live in UI; gameplay's own LevelProgress is the level flow's
// progression and unrelated to this one.
namespace UI {

// The rank and level bar of the heads-up display with the hall of fame on: the player's rank badge
// and level, and a bar that grows toward the next hall-of-fame simple, whose icon stands at its end.
// Past the last simple only the badge and the level remain.
class LevelProgress : public engine::Component {
 public:
  static constexpr float kBarTime = 0.2f;
  static constexpr float kFadeTime = 0.25f;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Image> rankImage;
  engine::Ref<engine::ui::Text> rankLevel;
  engine::Ref<engine::ui::Image> nextLevelImage;
  engine::Ref<engine::ui::Image> progressImage;
  float fullWidth = 388;
  engine::Ref<engine::GameObject> rankParent;
  engine::Ref<engine::ui::Image> rankImageNoNext;
  engine::Ref<engine::ui::Text> rankTextNoNext;

  void Init();
  void Show(bool instant);
  void Hide(bool instant);
  void OnProgressChange(float val) { ChangeProgress(val); }
  void ChangeProgress(float val);
  void UpdateRank();

  static const engine::FieldTable<LevelProgress>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fade(float alpha, bool instant);

  engine::Subscription<float> m_onProgress;
  engine::Subscription<> m_onRankSwitched;
};

}  // namespace UI
