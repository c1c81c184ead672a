/*
 * Drives two buttons with simulated pointer input and checks the states they pass through and the
 * clicks they raise. The fixture builds both buttons, and each click appends the button's name to
 * one shared list, while a recording subclass keeps the states handed to its transition hook. The
 * tests then press, move and release at the two centres and compare those lists or the current
 * state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using S = SelectionState;

// Records every state the hook is given.
class RecordingButton : public Button {
 public:
  std::vector<S> states;

 protected:
  void DoStateTransition(S state, bool instant) override {
    // The base acts first, so a state is listed once Button has handled it.
    Button::DoStateTransition(state, instant);
    states.push_back(state);
  }
};

class ButtonTest : public UiFixture {
 protected:
  RecordingButton* MakeButton(const std::string& name, glm::vec2 position) {
    Image* image = MakeImage(name, nullptr, position, {200, 100});
    auto* button = image->GetGameObject().AddComponent<RecordingButton>();
    button->OnClick().Subscribe([this, name] { clicks.push_back(name); });
    button->states.clear();  // the instant state given on enabling
    return button;
  }
  std::vector<std::string> clicks;
  // These initialisers run after the UiFixture base is constructed, which MakeButton needs for
  // MakeImage.
  RecordingButton* ok = MakeButton("ok", {0, 0});
  RecordingButton* cancel = MakeButton("cancel", {0, 300});
  glm::vec2 okAt = kCentre, cancelAt = kCentre + glm::vec2(0, 300);
};

TEST_F(ButtonTest, TapGoesThroughHighlightedPressedSelectedAndClicksOnce) {
  Tap(okAt);
  EXPECT_THAT(ok->states, ElementsAre(S::Highlighted, S::Pressed, S::Selected));
  EXPECT_THAT(clicks, ElementsAre("ok"));
  Tap(cancelAt);  // pressing elsewhere takes the selection away
  EXPECT_THAT(ok->states, ElementsAre(S::Highlighted, S::Pressed, S::Selected, S::Normal));
  EXPECT_THAT(clicks, ElementsAre("ok", "cancel"));
}

TEST_F(ButtonTest, ReleaseOverAnotherElementDoesNotClickEither) {
  Down(okAt);
  MoveTo(cancelAt);
  EXPECT_EQ(ok->CurrentState(), S::Pressed);  // still down after leaving it
  Up(cancelAt);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, LeavingAndComingBackBeforeTheReleaseStillClicks) {
  Down(okAt);
  MoveTo({10, 10});
  MoveTo(okAt);
  Up(okAt);
  EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(ButtonTest, NonInteractableButtonsAreDisabledAndSilent) {
  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"own flag", [&](bool on) { ok->SetInteractable(on); }},
      {"canvas group above",
       [&](bool on) {
         // The first call finds no group and adds one; the second call reuses it.
         auto* g = ok->GetGameObject().GetComponent<CanvasGroup>();
         (g ? g : ok->GetGameObject().AddComponent<CanvasGroup>())->SetInteractable(on);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(false);
    engine.Step();
    EXPECT_EQ(ok->CurrentState(), S::Disabled);
    Tap(okAt);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ok->CurrentState(), S::Disabled);
    // Switching back on matters for the next case: with its own flag still off, ok would be
    // Disabled whatever the canvas group did.
    c.set(true);
    engine.Step();
    EXPECT_NE(ok->CurrentState(), S::Disabled);
  }
}

TEST_F(ButtonTest, SwitchedOffEventSystemRoutesNothingAndReleasesAPress) {
  Down(okAt);
  events->SetEnabled(false);
  // No step runs in between, so the press has to be dropped by the time SetEnabled returns.
  EXPECT_NE(ok->CurrentState(), S::Pressed);
  Up(okAt);
  Tap(okAt);
  EXPECT_TRUE(clicks.empty());
  events->SetEnabled(true);
  Tap(okAt);
  EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(ButtonTest, PointerOverAButtonCountsAsOverTheUi) {
  MoveTo({5, 5});
  EXPECT_FALSE(events->IsPointerOverUi());
  MoveTo(okAt);
  EXPECT_TRUE(events->IsPointerOverUi());
}

}  // namespace
}  // namespace engine::ui::test
