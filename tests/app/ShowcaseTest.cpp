/*
 * Builds the showcase scene on an engine with a null audio backend, then checks what a frame draws
 * and what pressing the button sets off. The fixture keeps a pointer to the backend, so the tests
 * can count played sounds. One test calls Press directly, while another sends pointer events
 * through the input service and steps the engine to have them handled.
 */
#include <gtest/gtest.h>

#include "app/Showcase.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::test {
namespace {

class ShowcaseTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Not owned: SetUp moves the backend into the audio service, so this is valid as long as that
  // service keeps it.
  engine::NullAudioBackend* audio = nullptr;
  void SetUp() override {
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio = backend.get();
    engine::AudioService::Of(engine).SetBackend(std::move(backend));
    Showcase::Build(engine);
    engine.StepFrames(3);
  }
};

TEST_F(ShowcaseTest, DrawsTheToyThePanelAndItsTexts) {
  const engine::RenderStats& stats = engine.Service<engine::RenderService>().Renderer().Stats();
  EXPECT_EQ(stats.meshDraws, 1u);
  EXPECT_GT(stats.triangles, 1000u) << "the toy should carry its bubbles";
  // The subtraction takes the text's quads out of the UI total; two panels of nine pieces each
  // give 2 x 9 = 18.
  EXPECT_GE(stats.uiQuads - stats.textQuads, 18u) << "two 9-sliced panels";
  EXPECT_GT(stats.textQuads, 20u);
}

TEST_F(ShowcaseTest, TheButtonPopsASoundAndCountsAndItsPulsePlays) {
  auto* button = engine::GameObject::FindObjectOfType<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->GetGameObject().GetComponent<engine::Animation>()->IsPlaying("Pulse"));
  auto* confetti = engine::GameObject::FindObjectOfType<engine::ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  const int before = confetti->ParticleCount();
  button->Press();
  button->Press();
  ASSERT_EQ(audio->Played().size(), 2u);
  // No frame runs between the two counts, so the two presses alone account for the 160 new
  // particles.
  EXPECT_EQ(confetti->ParticleCount(), before + 160);
  // The renderer's counts come from a drawn frame, so the burst shows up there after a step.
  engine.Step();
  EXPECT_GE(engine.Service<engine::RenderService>().Renderer().Stats().billboards, 160u);
  bool counted = false;
  for (auto* text : engine::GameObject::FindObjectsOfType<engine::ui::Text>())
    counted = counted || text->GetText() == "Popped 2 times";
  EXPECT_TRUE(counted);
}

TEST_F(ShowcaseTest, ATapOnTheButtonGoesThroughTheRealInputPath) {
  auto* button = engine::GameObject::FindObjectOfType<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  const glm::vec2 centre = engine::ui::RectTransform::Of(button->GetGameObject()).WorldRect().Center();
  auto& input = engine.Service<engine::InputService>();
  input.PointerDown(centre);
  engine.Step();
  input.PointerUp(centre);
  engine.Step();
  EXPECT_EQ(audio->Played().size(), 1u);
  // A tap beside the panel pops nothing.
  input.PointerDown({5, 1900});
  engine.Step();
  input.PointerUp({5, 1900});
  engine.Step();
  // The count runs on from the first tap, so an unchanged 1 means the second tap made no sound.
  EXPECT_EQ(audio->Played().size(), 1u);
}

}  // namespace
}  // namespace app::test
