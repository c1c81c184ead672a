#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SimulatedAds;

// The on-screen face of a simulated ad: a full-screen panel over the game (it takes every touch
// while it shows, through the scene's event system) with the kind of ad, the countdown and a close
// button. It follows the ads model every frame; closing before the countdown ends forfeits the
// reward.
class AdOverlay : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;

  // A persistent object that draws the ads of the model; the model must outlive it.
  static AdOverlay* Create(SimulatedAds& ads);

  engine::ui::Button* CloseButton() const { return close_; }
  std::string TitleText() const;
  std::string CountdownText() const;
  bool IsShown() const;

 protected:
  void Update() override;

 private:
  void Build();

  SimulatedAds* ads_ = nullptr;
  engine::GameObject* panel_ = nullptr;
  engine::ui::Text* title_ = nullptr;
  engine::ui::Text* countdown_ = nullptr;
  engine::ui::Button* close_ = nullptr;
};
