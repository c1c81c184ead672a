/*
 * Checks the gradient effect in two ways: by passing a quad through it and reading the corner
 * colours, and by stepping the clock while it cycles through a set of gradients. The colours and
 * the angle are fields of the component; SetColors changes them at once or starts the cycle, and
 * ModifyMesh multiplies them into the mesh. The fixed frame time lets the blend tests count in
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/GradientsData.h"
#include "effects/UIGradient.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Effects::UIGradient;
using engine::Color;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// Compares with a tolerance, because the colours come out of interpolation. The label names the
// corner or stage in a failure message.
void ExpectColor(const Color& actual, const Color& expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5) << where;
  EXPECT_NEAR(actual.g, expected.g, 1e-5) << where;
  EXPECT_NEAR(actual.b, expected.b, 1e-5) << where;
  EXPECT_NEAR(actual.a, expected.a, 1e-5) << where;
}

// A full-screen image with the gradient on it, on the manual clock.
class UIGradientTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  UIGradient* gradient = nullptr;
  // Held by the fixture, so the set stays alive for as long as a cycle may read it.
  GradientsData set;

  void SetUp() override {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* image = engine::ui::RectTransform::CreateStretched("Image", *canvas, {0, 0}, {1, 1});
    image->AddComponent<engine::ui::Image>();
    gradient = image->AddComponent<UIGradient>();
    engine::ui::RectTransform::Of(*image).SetSizeDelta({200, 100});
    // One frame lets the new components start before the tests use them.
    engine.Step();
    set.lerpDuration = 1;
    set.m_gradients = {{kRed, kBlue, 0}, {kGreen, kGrey, 90}};
  }
  // One quad over the image's rectangle, in a colour of its own, through the gradient.
  engine::ui::UiMesh Mesh(const Color& own = Color::White()) {
    const engine::Rect rect = gradient->GetGameObject().GetComponent<engine::ui::RectTransform>()->GetRect();
    engine::ui::UiMesh mesh;
    mesh.AddQuad(rect, {0, 0, 1, 1}, own);
    // Called directly, so the result can be read without waiting for the canvas to rebuild. The
    // quad has the image's own rectangle, so its corners lie on the ends of the gradient.
    gradient->ModifyMesh(mesh);
    return mesh;
  }
  void Seconds(double s) { engine.StepUntil([] { return false; }, s); }
};

TEST_F(UIGradientTest, AtAngleZeroTheTopEdgeTakesColourOneAndTheBottomColourTwo) {
  gradient->SetColors(kRed, kBlue, 0);
  // The image's own colour is grey, so the result shows a product: red 1 times 0.5 gives 0.5, and
  // the other channels stay 0.
  const engine::ui::UiMesh mesh = Mesh(kGrey);
  const auto& quad = mesh.quads.front();  // bottom-left, top-left, top-right, bottom-right
  ExpectColor(quad[0].color, {0, 0, 0.5f, 1}, "bottom-left");
  ExpectColor(quad[3].color, {0, 0, 0.5f, 1}, "bottom-right");
  ExpectColor(quad[1].color, {0.5f, 0, 0, 1}, "top-left");
  ExpectColor(quad[2].color, {0.5f, 0, 0, 1}, "top-right");
}

TEST_F(UIGradientTest, AtNinetyDegreesItRunsFromTheLeftEdgeToTheRight) {
  gradient->SetColors(kRed, kBlue, 90);
  // Copied on purpose: Mesh() returns a temporary, and a reference into its quads would dangle
  // after this line.
  const auto quad = Mesh().quads.front();
  ExpectColor(quad[0].color, kBlue, "left");
  ExpectColor(quad[1].color, kBlue, "left");
  ExpectColor(quad[2].color, kRed, "right");
  ExpectColor(quad[3].color, kRed, "right");
}

TEST_F(UIGradientTest, ItStartsNeutral) {
  gradient->SetColors(kRed, kBlue, 45);
  // A second component on its own object shows that the colours and angle set on the first are not
  // shared.
  UIGradient* fresh = engine::GameObject::Create("Other")->AddComponent<UIGradient>();
  engine.Step();
  ExpectColor(fresh->m_color1, Color::White(), "color 1");
  ExpectColor(fresh->m_color2, Color::White(), "color 2");
  EXPECT_EQ(fresh->m_angle, 0);
}

// One blend is 60 frames of 1/60 s; the frame after it holds the gradient's exact values.
TEST_F(UIGradientTest, TheFirstGradientShowsAtOnceAndEachLaterOneTakesTheBlendTime) {
  gradient->SetColors(set);
  ExpectColor(gradient->m_color1, kRed, "first, at once");
  ExpectColor(gradient->m_color2, kBlue, "first, at once");
  engine.StepFrames(30);
  // After 30 of 60 frames green has gone from 0 to about 0.5 and the angle from 0 to about 45.
  EXPECT_NEAR(gradient->m_color1.g, 0.5f, 0.02f) << "half way to the second";
  EXPECT_NEAR(gradient->m_angle, 45, 1);
  engine.StepFrames(29);
  // This is frame 59, just short of the end. Two more frames reach frame 61, where the values are
  // exact and no longer interpolated.
  EXPECT_LT(gradient->m_angle, 90) << "not there before the blend time";
  engine.StepFrames(2);
  ExpectColor(gradient->m_color1, kGreen, "second, exactly");
  ExpectColor(gradient->m_color2, kGrey, "second, exactly");
  EXPECT_EQ(gradient->m_angle, 90);
}

TEST_F(UIGradientTest, AfterTheLastGradientTheCycleBlendsBackToTheFirst) {
  gradient->SetColors(set);
  // Two frames past the exact frame of the second gradient. The angle falls by 1.5 degrees a
  // frame, so it is slightly below 90; a jump to the first would show 0.
  engine.StepFrames(63);
  EXPECT_LT(gradient->m_angle, 90) << "the first is blended to, not set at once";
  EXPECT_GT(gradient->m_angle, 80);
  engine.StepFrames(60);
  ExpectColor(gradient->m_color1, kRed, "first again");
  ExpectColor(gradient->m_color2, kBlue, "first again");
  EXPECT_EQ(gradient->m_angle, 0);
}

TEST_F(UIGradientTest, EndMakesItNeutralAndDeactivatingStopsTheCycle) {
  gradient->SetColors(set);
  Seconds(0.3);
  // Deactivated before End and reactivated after it: the two seconds that follow would show the
  // colours moving again if the cycle had survived.
  gradient->GetGameObject().SetActive(false);
  gradient->End();
  gradient->GetGameObject().SetActive(true);
  Seconds(2);
  ExpectColor(gradient->m_color1, Color::White(), "neutral");
  EXPECT_EQ(gradient->m_angle, 0);
}

TEST_F(UIGradientTest, AnEmptySetNeitherCyclesNorHangs) {
  set.m_gradients.clear();
  // With nothing to blend there is no time to wait for, so a cycle that went round without a pause
  // would never return to the test.
  gradient->SetColors(set);
  Seconds(0.5);
  ExpectColor(gradient->m_color1, Color::White(), "neutral");
}

}  // namespace
