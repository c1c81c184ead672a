/*
 * Plays simulated ads over a small game canvas and checks what the player sees and what the game
 * receives. SetUp starts the SDK and builds a full-screen button that counts its clicks, while Tap
 * feeds pointer samples to the event system through pointer_. A click count that stands still
 * during an ad shows that the overlay takes the touch.
 */
#include "publisher/AdOverlay.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "publisher/TesseraAdsType.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// The SDK with the overlay on, a game canvas with a full-screen button under it, and a pointer
// the test moves.
class AdOverlayTest : public PublisherFixture {
 protected:
  void SetUp() override {
    PublisherOptions options;
    options.ads = {AdsMode::Simulated, 3, 2, {}};
    // With no session delay and no levels required first, an interstitial may run as soon as a
    // test asks for it.
    options.ads.interstitialSessionDelaySeconds = 0;
    options.ads.interstitialLevelsCompletedFirst = 0;
    StartReady(options);
    auto* events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    // The press and release flags are cleared once read, so later frames do not see the same tap
    // again.
    events->SetPointerSource([this] {
      ui::PointerSample now = pointer_;
      pointer_.down = pointer_.up = false;
      return now;
    });
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<ui::Canvas>();
    game->AddComponent<ui::GraphicRaycaster>();
    GameObject* play = GameObject::Create("Play", &game->GetTransform());
    // Anchors in opposite corners with no extra size stretch the button over the whole canvas, so
    // the taps at {540, 300} land on it.
    ui::RectTransform::Of(*play).SetAnchors({0, 0}, {1, 1});
    ui::RectTransform::Of(*play).SetSizeDelta({0, 0});
    play->AddComponent<ui::Image>();
    play->AddComponent<ui::Button>()->OnClick().Subscribe([this] { ++gameClicks_; });
    engine_.Step();
  }

  void Tap(glm::vec2 at) {
    pointer_ = {at, true, true, false, false};
    engine_.Step();
    pointer_ = {at, false, false, true, false};
    engine_.Step();
  }
  glm::vec2 CloseButtonAt() {
    const engine::Rect rect = ui::RectTransform::Of(Overlay().CloseButton()->GetGameObject()).WorldRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  AdOverlay& Overlay() { return *Runtime().Overlay(); }
  void ShowRewarded() {
    TesseraSdk::PlayRewardedAd(TesseraAdsType::RewardSingleReward, [this](bool value) { watched_ = value; });
    engine_.Step();
  }

  ui::PointerSample pointer_;
  int gameClicks_ = 0;
  // Empty until the callback runs, which tells an ad still running from one that ended with false.
  std::optional<bool> watched_;
};

TEST_F(AdOverlayTest, ShowsOnlyWhileAnAdRuns) {
  EXPECT_FALSE(Overlay().IsShown());
  ShowRewarded();
  EXPECT_TRUE(Overlay().IsShown());
  EXPECT_EQ(Overlay().TitleText(), "Rewarded ad");  // the placement is not the player's business
  EXPECT_EQ(Overlay().CountdownText(), "Reward in 3 s");
  // At 60 frames a second, 70 frames are about 1.17 s; the 1.83 s left show as 2. Another 120
  // frames pass the 3 s mark and the reward is given.
  engine_.StepFrames(70);
  EXPECT_EQ(Overlay().CountdownText(), "Reward in 2 s");
  engine_.StepFrames(120);
  EXPECT_EQ(watched_, true);
  EXPECT_FALSE(Overlay().IsShown());
}

TEST_F(AdOverlayTest, TheCloseButtonEndsTheAdWithoutTheReward) {
  ShowRewarded();
  Tap(CloseButtonAt());
  EXPECT_EQ(watched_, false);
  engine_.Step();
  EXPECT_FALSE(Overlay().IsShown());
  EXPECT_EQ(gameClicks_, 0);
}

TEST_F(AdOverlayTest, TheGameBelowGetsNoTouchWhileTheAdShows) {
  // A tap before the ad proves that this point reaches the button, so the unchanged count below is
  // the overlay's doing.
  Tap({540, 300});
  EXPECT_EQ(gameClicks_, 1);
  TesseraSdk::PlayInterstitialAd(TesseraAdsType::InterstitialShowMenu);
  engine_.Step();
  Tap({540, 300});
  EXPECT_EQ(gameClicks_, 1);
  engine_.StepFrames(130);
  Tap({540, 300});
  EXPECT_EQ(gameClicks_, 2);
}

}  // namespace
