/*
 * Feeds pointer events and direct calls to ButtonController and AdsButton and checks which
 * animation types they raise and when their actions run. The fixture puts one button on a canvas
 * and records each type raised through m_changeButtonState, in order. Show and hide go through a
 * separate event whose listeners report +1 and -1, and the button waits for these before it
 * deactivates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui_framework/AdsButton.h"
#include "ui_framework/ButtonController.h"
#include "ui_framework/IButtonStatus.h"

namespace ui_test {
namespace {

using engine::ui::SelectionState;
using Vantorel::Core::Ui::AnimType;
using Vantorel::Core::Ui::ButtonController;
using Vantorel::Core::Ui::PlayState;

class ButtonControllerTest : public engine::ui::test::UiFixture {
 protected:
  ButtonControllerTest() {
    image = MakeImage("Button", nullptr, {0, 0}, {300, 120});
    button = image->GetGameObject().AddComponent<ButtonController>();
    // Keeps only the type and leaves the play state uncalled, so this listener never joins an
    // animation the button might wait for.
    button->m_changeButtonState.AddListener([this](AnimType type, const PlayState&) { raised.push_back(type); });
    canvas->Refresh();
  }
  engine::ui::Image* image = nullptr;
  ButtonController* button = nullptr;
  std::vector<AnimType> raised;
};

TEST_F(ButtonControllerTest, PressRaisesPressedThenNormalOnceAndHighlightNothing) {
  MoveTo(kCentre);  // a hovering mouse highlights it
  EXPECT_TRUE(raised.empty());
  Down(kCentre);
  Up({10, 10});  // released outside: no click, back to normal
  // A further move outside must not raise a second Normal.
  MoveTo({5, 5});
  EXPECT_EQ(raised, (std::vector<AnimType>{AnimType::Pressed, AnimType::Normal}));
}

TEST_F(ButtonControllerTest, SetButtonLogicWithoutHandlerOrStatusRunsTheActionAtOnce) {
  int clicks = 0;
  // Subscribed before SetButtonLogic, which must drop it; if it survived, the tap would fail the
  // test.
  button->OnClick().Subscribe([] { FAIL() << "the authored listeners are replaced"; });
  // With neither a handler nor a status to ask, nothing stands between the tap and the action.
  button->SetButtonLogic([&] { ++clicks; }, nullptr, "key", nullptr);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonControllerTest, NotInteractableRaisesDisable) {
  button->SetInteractable(false);
  EXPECT_EQ(raised, std::vector<AnimType>{AnimType::Disable});
}

TEST_F(ButtonControllerTest, IsOnOnASimpleButtonOnlyStoresTheValue) {
  button->SetIsOn(false);
  EXPECT_FALSE(button->IsOn());
  // The image had no sprite to begin with, and storing the value must not give it one.
  EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(ButtonControllerTest, HideWithAnimationDeactivatesWhenTheJoinEnds) {
  PlayState held;
  // Joins with +1, then keeps a copy of the callback so that the test can end the animation later.
  button->m_showHide.AddListener([&](AnimType, const PlayState& p) { p(1), held = p; });
  button->SetVisible(false, true);
  // One listener has joined and not finished, so the object must stay active; its -1 below brings
  // the join to an end.
  EXPECT_TRUE(button->GetGameObject().ActiveSelf());
  held(-1);
  EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

// Allows any placement, so the result does not depend on a real ad status.
struct AllowAll : Vantorel::Core::Ui::IButtonStatus {
  bool IsAllow(const std::string&) override { return true; }
};

TEST_F(ButtonControllerTest, AdsButtonClickAfterDisableAdsGraphicRunsTheActionAndStaysClear) {
  // Placed 300 units from the fixture's button; both are 120 high, so they do not overlap.
  auto* ads = MakeImage("Ads", nullptr, {0, 300}, {300, 120})->GetGameObject().AddComponent<AdsButton>();
  engine::GameObject* icon = engine::GameObject::Create("Icon", &ads->GetTransform());
  engine::GameObject* loading = engine::GameObject::Create("Loading", &ads->GetTransform());
  ads->m_adsIcon = icon;
  ads->m_adsDownload = loading;
  int rewards = 0;
  ads->Init([&] { ++rewards; }, nullptr, "placement", std::make_shared<AllowAll>());
  EXPECT_TRUE(loading->ActiveSelf());  // the base state while it checks
  ads->DisableAdsGraphic();
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_FALSE(loading->ActiveSelf());
  // Called directly, so the test does not depend on where the pointer hits.
  ads->OnButtonClick();
  EXPECT_EQ(rewards, 1);
  // The click must not bring back the graphics that DisableAdsGraphic switched off, nor leave a
  // check running.
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_FALSE(ads->IsChecking());
}

}  // namespace
}  // namespace ui_test
