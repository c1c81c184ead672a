/*
 * Checks three small scene components: the camera zoom, the random start rotation and the
 * frame-time overlay. Each test builds its own engine, which must be alive before any object is
 * created, and steps frames by hand where time matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputService.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/CameraManager.h"
#include "gameplay/FPS.h"
#include "gameplay/StartParameters.h"

namespace {

TEST(CameraManagerTest, ZoomsAfterItsDelayToEachHeight) {
  engine::Engine engine;
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetFieldOfView(50);
  auto* manager = engine::GameObject::Create("Camera Manager")->AddComponent<CameraManager>();
  ASSERT_EQ(CameraManager::Instance(), manager);
  ASSERT_EQ(manager->m_camera.Get(), camera);

  manager->TweenHeightPuzzle();
  engine.StepFrames(6);  // 0.1 s: still inside the 0.2 s pause
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
  // With the six frames above this makes 78, or 1.3 s at 60 frames a second, enough for the pause
  // and the zoom to finish.
  engine.StepFrames(72);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 70);

  manager->TweenHeightPop();
  engine.StepFrames(100);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
}

TEST(StartParametersTest, EachEnableDrawsARotationInsideTheRanges) {
  engine::Engine engine;
  engine::GameObject* toy = engine::GameObject::Create("Toy");
  // Switched off before the component is added, so the ranges are set before the first enable in
  // the loop draws from them.
  toy->SetActive(false);
  auto* start = toy->AddComponent<StartParameters>();
  start->startRotation = {10, 20, 0};
  start->endRotation = {10, 80, 5};
  for (int i = 0; i < 20; ++i) {
    toy->SetActive(true);
    const glm::vec3 e = toy->GetTransform().EulerAngles();
    // Start and end are both 10 on this axis, so the draw has no freedom and must give 10 each
    // time.
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_GE(e.y, 20 - 1e-3);
    EXPECT_LE(e.y, 80 + 1e-3);
    EXPECT_LE(e.z, 5 + 1e-3);
    toy->SetActive(false);
  }
}

TEST(FPSTest, SmoothsTheFrameTimeAndLabelsIt) {
  engine::Engine engine;
  auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPS>();
  // Two hundred equal frames let the smoothed value settle at 1/50 s = 0.02 s, which reads as 20.0
  // ms and 50 fps.
  engine.StepFrames(200, 1.0 / 50);
  EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-5);
  EXPECT_EQ(fps->Label(), "20.0 ms (50 fps)");
  // The bar ends exactly at the screen height: 1882 + 38 = 1920.
  EXPECT_EQ(FPS::LabelRect(1080, 1920), (engine::Rect{0, 1882, 1080, 38}));
  EXPECT_EQ(FPS::FontSize(1920), 38);
}

TEST(FPSTest, F3ShowsAndHidesTheOverlay) {
  engine::Engine engine;
  auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPS>();
  auto& input = engine.Service<engine::InputService>();
  for (bool expected : {true, false, true}) {
    input.KeyDown(engine::KeyCode::F3);
    // The key goes down and up in separate steps, so each round is a fresh press and toggles once.
    engine.Step();
    input.KeyUp(engine::KeyCode::F3);
    engine.Step();
    EXPECT_EQ(fps->Visible(), expected);
  }
  // Read after the third press, when the overlay is showing and its text has to match the current
  // label.
  const engine::ui::Text* label = fps->GetTransform().Find("FPS Overlay/Label")->GetGameObject().GetComponent<engine::ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), fps->Label());
}

}  // namespace
