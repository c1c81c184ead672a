/*
 * Raises stress values through the bonus level's event and checks how the bar turns them into
 * width, colour, icon and ending. The fill is 1 minus the stress; the width follows it directly,
 * and the colour is blended between the nearest step below and the nearest above. The bar listens
 * only after Show, and its tweens need engine frames before they can be read. An icon change takes
 * two stages: the bar sets an animator trigger, and the picture changes when the clip's signal
 * arrives. The end also has two stages, the full event at once and the hide animation after a
 * wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "content/GameSettings.h"
#include "content/TesseraGameConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/LevelBonusController.h"
#include "screens/BonusLevelProgress.h"
#include "screens/SimpleEvent.h"

namespace {

using Vantorel::Core::Ui::AnimType;

// Remembers what the bar asked its show/hide animation to play.
class RecordingAnimation : public Vantorel::Core::Ui::UiBaseAnimUtil {
 public:
  std::vector<AnimType> played;
  void PlayByType(AnimType type, const Vantorel::Core::Ui::PlayState& state) override {
    // Records first, then hands on to the base class so that the real animation still runs.
    played.push_back(type);
    UiBaseAnimUtil::PlayByType(type, state);
  }
  int Count(AnimType type) const { return static_cast<int>(std::count(played.begin(), played.end(), type)); }
};

// A bar of three steps (0, 0.5, 1) on a 692-unit track, its icon with the switch animation's
// animator and signal; the stress arrives through the bonus level's own events.
class BonusLevelProgressTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the subscription and the sprites below.
  engine::Engine engine;
  TesseraGameConfig settings;
  engine::GameObject* root = nullptr;
  BonusLevelProgress* bar = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::ui::Image* icon = nullptr;
  SimpleEvent* signal = nullptr;
  engine::Animator* animator = nullptr;
  RecordingAnimation* animation = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> sprites{Picture("A"), Picture("B"), Picture("C")};
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  // full counts this bar's own event, ends the static event raised after the win effect.
  int full = 0, ends = 0;
  engine::Subscription<> onEnd;

  void SetUp() override {
    settings.stressType = 2;
    // The source returns the fixture's own settings by reference, so a test can change stressType
    // later without setting the source again.
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    Make({{0, sprites[0], red}, {0.5f, sprites[1], green}, {1.0f, sprites[2], blue}});
    onEnd = {BonusLevelProgress::OnEndBonusAnimation, [this] { ++ends; }};
  }
  // The source captures this fixture and is static, so it has to be cleared before the fixture is
  // gone.
  void TearDown() override { GameSettings::SetSource(nullptr); }

  static std::shared_ptr<engine::Sprite> Picture(const char* name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{0, 0, 1, 1});
  }
  void Make(std::vector<ProgressPartData> steps) {
    // A test may call Make again with other steps. The old bar goes first, so that two bars never
    // answer the same stress event.
    if (root) engine::GameObject::Destroy(root);
    root = engine::GameObject::Create("Bar");
    // The bar is put together while inactive and switched on as the last step, so whatever runs on
    // activation finds its fields set.
    root->SetActive(false);
    engine::ui::RectTransform::Of(*root);
    root->AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* fillObject = engine::GameObject::Create("Fill", &root->GetTransform());
    // The fill starts with no width, which is what a refused Show must leave behind.
    engine::ui::RectTransform::Of(*fillObject).SetSizeDelta({0, 40});
    fill = fillObject->AddComponent<engine::ui::Image>();
    engine::GameObject* iconObject = engine::GameObject::Create("Icon", &root->GetTransform());
    engine::ui::RectTransform::Of(*iconObject);
    icon = iconObject->AddComponent<engine::ui::Image>();
    animator = iconObject->AddComponent<engine::Animator>();
    signal = iconObject->AddComponent<SimpleEvent>();
    animation = root->AddComponent<RecordingAnimation>();
    bar = root->AddComponent<BonusLevelProgress>();
    bar->progressColor = fill;
    bar->progress = &engine::ui::RectTransform::Of(*fillObject);
    bar->icon = icon;
    bar->uiAnimationComponent = animation;
    bar->progressPartData = std::move(steps);
    bar->OnFullProgressBar.Subscribe([this] { ++full; });
    root->SetActive(true);
  }
  void Stress(float value) {
    LevelBonusController::OnValueStress.Raise(value);
    engine.StepFrames(20);  // the colour and width tweens have run out
  }
  // The icon's clip reaches its switching frame.
  void Switch() {
    // Clearing the trigger by hand makes a later IsTriggerSet mean a new request and not the old
    // one.
    animator->ResetTrigger(BonusLevelProgress::Switch2);
    signal->AnimationEvent();
  }
  float Width() const { return engine::ui::RectTransform::Of(fill->GetGameObject()).SizeDelta().x; }
  // Alpha is left out of the comparison.
  static void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  }
};

TEST_F(BonusLevelProgressTest, ShowStartsJustAboveEmptyOnTheLowestStepWithoutEnding) {
  EXPECT_FLOAT_EQ(root->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);  // hidden until shown
  bar->Show();
  engine.StepFrames(20);
  // Show starts at a fill of 0.001, not 0: the step at 0 then counts as passed, and the stress is
  // not exactly 1, which would end the bar. In colour that is 0.001 / 0.5 = 0.002 of the way from
  // red to green.
  EXPECT_NEAR(Width(), 692 * 0.001f, 1e-3f);
  ExpectColor(fill->GetColor(), engine::Color::Lerp(red, green, 0.002f));
  EXPECT_EQ(animation->Count(AnimType::Show), 1);
  EXPECT_EQ(full, 0);
  EXPECT_TRUE(animator->IsTriggerSet(BonusLevelProgress::Switch2));
  EXPECT_NE(icon->GetSprite(), sprites[0]);  // the picture changes on the clip's signal, not before
  Switch();
  EXPECT_EQ(icon->GetSprite(), sprites[0]);
}

TEST_F(BonusLevelProgressTest, StepsAreCrossedStrictlyAndTheIconSwitchesOncePerStep) {
  bar->Show();
  engine.StepFrames(20);
  Switch();
  Stress(0.8f);  // fill 0.2: the same step as at the start
  Stress(0.6f);
  EXPECT_FALSE(animator->IsTriggerSet(BonusLevelProgress::Switch2));
  EXPECT_NEAR(Width(), 692 * 0.4f, 1e-2f);
  // A fill of 0.4 lies between the steps at 0 and 0.5, so the blend is 0.4 / 0.5 = 0.8.
  ExpectColor(fill->GetColor(), engine::Color::Lerp(red, green, 0.8f));

  Stress(0.4f);  // fill 0.6: past the middle step
  EXPECT_EQ(bar->index, 1);
  EXPECT_TRUE(animator->IsTriggerSet(BonusLevelProgress::Switch2));
  Stress(0.35f);  // a second update before the clip's signal asks for no second switch
  Switch();
  EXPECT_EQ(icon->GetSprite(), sprites[1]);
  // The fill is 0.65 by now, and (0.65 - 0.5) / (1 - 0.5) = 0.3 of the way from green to blue.
  ExpectColor(fill->GetColor(), engine::Color::Lerp(green, blue, 0.3f));

  Stress(0.5f);  // fill exactly on the middle step: it is neither passed nor ahead
  EXPECT_EQ(bar->index, 0);
  EXPECT_NEAR(Width(), 692 * 0.5f, 1e-2f);
  // With the middle step left out, the neighbours are the steps at 0 and 1, so red blends straight
  // into blue and green plays no part.
  ExpectColor(fill->GetColor(), engine::Color::Lerp(red, blue, 0.5f));
  EXPECT_EQ(full, 0);
}

TEST_F(BonusLevelProgressTest, WithNoStepAheadTheBarKeepsItsWidthAndColour) {
  Make({{0, sprites[0], red}, {0.5f, sprites[1], green}});
  bar->Show();
  // A fill of 0.4 still has the step at 0.5 ahead, which gives a settled width and colour to
  // compare with.
  Stress(0.6f);
  const float width = Width();
  const engine::Color color = fill->GetColor();
  Stress(0.3f);  // fill 0.7, above every step
  EXPECT_FLOAT_EQ(Width(), width);
  ExpectColor(fill->GetColor(), color);
  EXPECT_EQ(full, 0);
}

// The end comes at a stress of exactly 0 or exactly 1, and only once.
struct EndCase {
  const char* name;
  float stress;
  int stressType;
  bool ends;
  // The wait from the final stress to the hide animation; 0 where the bar does not end.
  int hideAfterMs;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class BonusLevelProgressEndTest : public BonusLevelProgressTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BonusLevelProgressEndTest, TheEndPlaysTheWinSaysFullOnceAndSlidesAway) {
  const EndCase& c = GetParam();
  // Set before Show, since the length of the wait depends on it.
  settings.stressType = c.stressType;
  bar->Show();
  engine.StepFrames(5);
  // Raised directly and not through Stress, so the full event and the hidden icon are checked
  // before another frame runs.
  LevelBonusController::OnValueStress.Raise(c.stress);
  EXPECT_EQ(full, c.ends ? 1 : 0);
  EXPECT_EQ(icon->GetGameObject().ActiveSelf(), !c.ends);
  if (!c.ends) return;
  LevelBonusController::OnValueStress.Raise(0.0f);  // the bar no longer listens
  EXPECT_EQ(full, 1);
  // Stops three frames short of the hide: 650 ms are 39 frames, so 36 are stepped, and 800 ms are
  // 48, so 45. The six frames below then carry the bar past the moment.
  engine.StepFrames(c.hideAfterMs * 60 / 1000 - 3);
  EXPECT_EQ(ends, 1);  // the win effect rose in the first tenth of a second
  EXPECT_EQ(animation->Count(AnimType::Hide), 0);
  engine.StepFrames(6);
  EXPECT_EQ(animation->Count(AnimType::Hide), 1);
  engine.StepFrames(60);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(full, 1);
}

// The type with a button waits 150 ms longer before hiding. The two values just inside the limits
// show that the comparison is exact, with no tolerance around 0 or 1.
INSTANTIATE_TEST_SUITE_P(Stress, BonusLevelProgressEndTest,
                         ::testing::Values(EndCase{"ZeroWithoutButton", 0.0f, 2, true, 650},
                                           EndCase{"ZeroWithButton", 0.0f, 1, true, 800},
                                           EndCase{"OneAfterTheStart", 1.0f, 2, true, 650},
                                           EndCase{"JustAboveZero", 0.0001f, 2, false, 0},
                                           EndCase{"JustBelowOne", 0.9999f, 2, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusLevelProgressTest, AnUnknownStressTypeIsRefusedAndChangesNothing) {
  // The type is checked before anything else takes effect, so the exception leaves no animation
  // played, no subscription and no width.
  settings.stressType = 3;
  EXPECT_THROW(bar->Show(), std::out_of_range);
  EXPECT_THROW(bar->OnProgressChange(0.5f), std::out_of_range);
  EXPECT_TRUE(animation->played.empty());
  LevelBonusController::OnValueStress.Raise(0.0f);  // nothing was subscribed
  EXPECT_EQ(full, 0);
  EXPECT_FLOAT_EQ(Width(), 0.0f);
}

TEST_F(BonusLevelProgressTest, DestroyedWhileItWaitsItDoesNothingMore) {
  bar->Show();
  // Stress steps 20 frames, a third of a second, so the bar has reported full but is still waiting
  // for its 650 ms hide.
  Stress(0.0f);
  // Read now because the animation component is destroyed together with root.
  const int hides = animation->Count(AnimType::Hide);
  bar->Hide();
  engine::GameObject::Destroy(root);
  root = nullptr;
  engine.StepFrames(120);  // past both waits
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(full, 1);
}

}  // namespace
