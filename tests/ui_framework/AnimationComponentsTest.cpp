/*
 * Drives the clip-based and the tween-based animation components with a stepped engine and counts
 * the start and end reports they send. Requests carry a PlayState callback that receives +1 for a
 * start and -1 for an end, and Reports tallies both. ClipComponentTest puts an animation player
 * with three clips next to the component; TweenerTest builds tweeners that act on a separate root
 * object. Time moves only when a test steps the engine, so whatever is checked before a step
 * happened inside the request itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "ui_framework/UiAnimationComponent.h"
#include "ui_framework/UiTweener.h"
#include "ui_framework/UiTweenerComponent.h"

namespace ui_test {
namespace {

using Vantorel::Core::Ui::AnimClipType;
using Vantorel::Core::Ui::AnimType;
using Vantorel::Core::Ui::PlayState;
using Vantorel::Core::Ui::TweenAnimType;
using Vantorel::Core::Ui::UiAnimationComponent;
using Vantorel::Core::Ui::UiAnimTweenObj;
using Vantorel::Core::Ui::UiTweener;
using Vantorel::Core::Ui::UiTweenerComponent;

// Counts the +1 and -1 reports of the requests it is handed to.
struct Reports {
  int starts = 0, ends = 0;
  PlayState Callback() {
    // The callback points back at this object, so a Reports must outlive every animation that may
    // still call it. Any number not above zero counts as an end.
    return [this](int n) { n > 0 ? ++starts : ++ends; };
  }
};

class ClipComponentTest : public ::testing::Test {
 protected:
  ClipComponentTest() {
    object = engine::GameObject::Create("Panel");
    player = object->AddComponent<engine::Animation>();
    // Nothing may play until a test asks for it, or the reports and the playing state would not
    // match.
    player->SetPlayAutomatically(false);
    for (float length : {0.3f, 0.5f, 0.8f}) {
      // The size is read before the clip is added, so the names run from clip0 (0.3 s) to clip2
      // (0.8 s).
      clips.push_back(std::make_unique<engine::AnimationClip>("clip" + std::to_string(clips.size()), length));
      // The player gets a plain pointer; the clips vector keeps ownership.
      player->AddClip(clips.back().get());
    }
    anim = object->AddComponent<UiAnimationComponent>();
    // Type and index are crossed: Hide plays clip1 (0.5 s) and Show plays clip0 (0.3 s). clip2 has
    // no type and can be reached only by index.
    anim->m_animClipTypes = {AnimClipType{1, AnimType::Hide}, AnimClipType{0, AnimType::Show}};
  }
  engine::Engine engine;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  engine::GameObject* object = nullptr;
  engine::Animation* player = nullptr;
  UiAnimationComponent* anim = nullptr;
};

TEST_F(ClipComponentTest, PlayByTypeReportsStartAtOnceAndEndAfterTheClipLength) {
  Reports r;
  anim->PlayByType(AnimType::Hide, r.Callback());
  EXPECT_EQ(r.starts, 1);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_TRUE(player->IsPlaying("clip1"));
  // The condition is never true, so the full time passes: 0.45 s is still inside the 0.5 s clip,
  // and the next 0.1 s goes past its end.
  engine.StepUntil([] { return false; }, 0.45);
  EXPECT_EQ(r.ends, 0);
  engine.StepUntil([] { return false; }, 0.1);
  EXPECT_EQ(r.ends, 1);
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(ClipComponentTest, ASecondRequestForThePlayingClipIsDroppedButAnnounced) {
  Reports r;
  anim->PlayByType(AnimType::Show, r.Callback());
  anim->PlayByType(AnimType::Show, r.Callback());
  engine.StepUntil([] { return false; }, 1);
  // Both requests report a start but only the first reports an end, so starts and ends need not
  // balance for a caller that counts them.
  EXPECT_EQ(r.starts, 2);
  EXPECT_EQ(r.ends, 1);
}

TEST_F(ClipComponentTest, AnIndexOutOfRangeAnnouncesAndNeverEndsQuietly) {
  engine::LogCapture log;
  Reports r;
  // There are three clips, so 5 is out of range. The start is still reported, no end follows and
  // nothing is logged: a caller must not rely on the end for such an index.
  anim->PlayByIndex(5, r.Callback());
  engine.StepUntil([] { return false; }, 1);
  EXPECT_EQ(r.starts, 1);
  EXPECT_EQ(r.ends, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ClipComponentTest, PlayRandomNeverDrawsTheLastClip) {
  // An even draw over three clips would miss clip2 twenty times in a row with a chance of about
  // 0.0003, so twenty draws are enough to notice it.
  for (int i = 0; i < 20; ++i) {
    anim->PlayRandom();
    EXPECT_FALSE(player->IsPlaying("clip2"));
  }
}

TEST_F(ClipComponentTest, StopFreezesTheClipButTheEndStillArrives) {
  Reports r;
  anim->PlayByIndex(0, r.Callback());
  anim->Stop();
  EXPECT_FALSE(player->IsPlaying());
  // The component goes by its own timing, not the player's: it still counts as playing after Stop
  // and reports the end once the 0.3 s of clip0 have passed.
  EXPECT_TRUE(anim->IsPlaying());
  engine.StepUntil([] { return false; }, 0.4);
  EXPECT_EQ(r.ends, 1);
}

TEST(ClipComponentAloneTest, WithoutAPlayerItWarnsAndPlaysNothing) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* anim = engine::GameObject::Create("Bare")->AddComponent<UiAnimationComponent>();
  Reports r;
  anim->PlayByIndex(0, r.Callback());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Animation component not found"));
  // The request is announced before the missing player matters, so the caller sees a start without
  // an end.
  EXPECT_EQ(r.starts, 1);
  EXPECT_EQ(r.ends, 0);
}

// The tweened rect and canvas group sit on root, while the component sits on holder with each
// tweener on a child of its own.
class TweenerTest : public ::testing::Test {
 protected:
  TweenerTest() {
    root = engine::GameObject::Create("Root");
    rect = &engine::ui::RectTransform::Of(*root);
    group = root->AddComponent<engine::ui::CanvasGroup>();
    holder = engine::GameObject::Create("Tweens");
    component = holder->AddComponent<UiTweenerComponent>();
  }
  // The step is taken by value so that its target can be filled in here; Scale and Fade leave it
  // unset. The order of calls decides the index PlayByIndex uses.
  UiTweener* AddTweener(AnimType type, UiAnimTweenObj step) {
    auto* tweener = engine::GameObject::Create("Tweener", &holder->GetTransform())->AddComponent<UiTweener>();
    tweener->m_animType = type;
    step.m_rect = rect;
    tweener->m_animTweenObjs.push_back(step);
    component->m_tweeners.emplace_back(tweener);
    return tweener;
  }
  static UiAnimTweenObj Scale(float time, bool loop = false) {
    UiAnimTweenObj step;
    step.m_tweenAnimType = TweenAnimType::Scale;
    step.m_startValue = glm::vec3(0.5f);
    step.m_endValue = glm::vec3(1);
    step.m_time = time;
    step.m_needLoop = loop;
    return step;
  }
  static UiAnimTweenObj Fade(float from, float to) {
    UiAnimTweenObj step;
    step.m_tweenAnimType = TweenAnimType::CanvasGroup;
    step.m_startAlpha = from;
    step.m_endAlpha = to;
    // Lets the fade also switch the group's interactable state, which the two fade tests depend
    // on.
    step.m_changeInteractable = true;
    step.m_time = 0.3f;
    return step;
  }
  engine::Engine engine;
  engine::GameObject* root = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::GameObject* holder = nullptr;
  UiTweenerComponent* component = nullptr;
};

TEST_F(TweenerTest, PlayByIndexAfterTheSameTweenerFinishedEndsAtOnce) {
  AddTweener(AnimType::None, Scale(0.2f));
  Reports first, second;
  component->PlayByIndex(0, first.Callback());
  // Steps only until the first end arrives; the 1 s is a limit in case it never does.
  engine.StepUntil([&] { return first.ends == 1; }, 1);
  component->PlayByIndex(0, second.Callback());
  EXPECT_EQ(second.starts, 1);
  EXPECT_EQ(second.ends, 1);  // before the request returned: nothing was started
}

TEST_F(TweenerTest, ALoopingShowTweenerEndsAfterOneLongestPass) {
  UiTweener* looping = AddTweener(AnimType::Show, Scale(0.8f, true));
  Reports r;
  component->PlayByType(AnimType::Show, r.Callback());
  // 0.7 s lies inside the 0.8 s pass and the further 0.2 s goes beyond it. A loop has no end of
  // its own, so the report marks one full pass.
  engine.StepUntil([] { return false; }, 0.7);
  EXPECT_EQ(r.ends, 0);
  engine.StepUntil([] { return false; }, 0.2);
  EXPECT_EQ(r.ends, 1);
  EXPECT_TRUE(looping->IsPlaying());  // the loop goes on
}

TEST_F(TweenerTest, AFadeInLocksTheGroupUntilItEnds) {
  AddTweener(AnimType::Show, Fade(0, 1));
  component->PlayByType(AnimType::Show, nullptr);
  // Checked before any step: the lock must be in place when the request returns, not a frame
  // later.
  EXPECT_FALSE(group->Interactable());
  engine.StepUntil([] { return false; }, 0.5);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(TweenerTest, AFadeOutLocksTheGroupForGood) {
  AddTweener(AnimType::Hide, Fade(1, 0));
  component->PlayByType(AnimType::Hide, nullptr);
  engine.StepUntil([] { return false; }, 0.5);
  // Unlike the fade in, the end of this one does not unlock the group, so an invisible panel takes
  // no input.
  EXPECT_FALSE(group->Interactable());
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(TweenerTest, RestartingAScaleKillsTheRunningScaleFirst) {
  UiTweener* tweener = AddTweener(AnimType::None, Scale(1));
  tweener->Play();
  // Lets the first scale get under way, so that Restart meets a running tween and not one just
  // created.
  engine.StepFrames(3);
  tweener->Restart();
  EXPECT_EQ(tweener->RunningTweenCount(), 1u);
  // Asks the engine as well as the tweener: a tween the tweener had dropped but not killed would
  // still run on the transform and show up only here.
  EXPECT_EQ(engine::Tweens::TweensOf(root->GetTransform()).size(), 1u);
}

// A field step names what it tweens as a file names a component's field; the bar starts empty and
// fills through the image's own setter.
TEST_F(TweenerTest, AFieldStepTweensAComponentFieldNamedByItsTable) {
  // Must come before the tweener plays, because "Image.fillAmount" is looked up by name among the
  // registered types.
  engine::ui::RegisterUiTypes();
  auto* image = root->AddComponent<engine::ui::Image>();
  UiAnimTweenObj step;
  step.m_tweenAnimType = TweenAnimType::Field;
  step.m_field = "Image.fillAmount";
  step.m_fieldStart = glm::vec4(0);
  step.m_fieldEnd = glm::vec4(1);
  step.m_time = 0.5f;
  AddTweener(AnimType::Show, step);
  Reports r;
  component->PlayByType(AnimType::Show, r.Callback());
  // The start value is applied within the request, so a full bar does not flash before the first
  // frame.
  EXPECT_FLOAT_EQ(image->FillAmount(), 0);
  engine.StepUntil([] { return false; }, 0.25);
  // The wide range around the middle allows for easing and for frames that do not land exactly on
  // 0.25 s.
  EXPECT_GT(image->FillAmount(), 0.2f);
  EXPECT_LT(image->FillAmount(), 0.8f);
  // Brings the total to 0.6 s, past the 0.5 s step.
  engine.StepUntil([] { return false; }, 0.35);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
  EXPECT_EQ(r.ends, 1);
}

}  // namespace
}  // namespace ui_test
