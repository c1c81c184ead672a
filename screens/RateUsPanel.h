#pragma once
#include <memory>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "screens/OverlayPanel.h"

// The five-star prompt: a rating of 4 or 5 asks the SDK's prompt and opens the store page; the
// close cross fades in and takes touches only after a delay, so the first tap lands on the stars.
class RateUsPanel : public OverlayPanel {
 public:
  // Position of the animation that reveals the rate button.
  static constexpr int kRateButtonReveal = 2;

  std::vector<engine::Ref<engine::ui::Button>> stars;
  std::shared_ptr<engine::Sprite> activeStar;
  std::shared_ptr<engine::Sprite> nonActiveStar;
  engine::Ref<engine::ui::Image> crossImage;
  float crossColorAnimationDuration = 0.5f;
  int userRate = 0;
  bool isRateButtonAvailable = false;

  void Init() override;
  void SetStars(int index);
  void Rate();
  void Close();
  bool IsCrossReady() const { return m_crossReady; }

  static void RegisterOperations();
  static const engine::FieldTable<RateUsPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnDestroy() override { m_cancel.Cancel(); }

 private:
  engine::Task<> RevealCross(int delayMs, engine::CancellationToken token);
  engine::CancellationTokenSource m_cancel;
  bool m_crossReady = false;
};
