/*
 * Runs the render service inside a real engine and checks what reaches the renderer each frame.
 * Tests build objects with a mesh filter and a mesh renderer, step the engine, then read the
 * renderer's statistics or the last collected frame. Nothing is drawn until a step, so changes to
 * objects, materials or the camera must come before the step that is to show them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/physics/Camera.h"

namespace engine::test {
namespace {

class RenderServiceTest : public ::testing::Test {
 protected:
  Engine engine;
  // Refers to a service obtained from the engine, so engine must stay declared above it: members
  // are initialised in order of declaration.
  RenderService& render = engine.Service<RenderService>();
  std::shared_ptr<Material> shared = Material::Create("toy", Texture::White(), Color(1, 0.5f, 0.5f));

  // Gives each toy its own box but the one shared material, so a test can tell a change to that
  // material from a change to a single toy's copy.
  GameObject* AddToy(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Box({1, 1, 1}));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    return object;
  }
};

TEST_F(RenderServiceTest, DrawsActiveMeshRenderersAndWhatCollectorsAdd) {
  AddToy("a");
  AddToy("hidden")->SetActive(false);
  AddToy("disabled")->GetComponent<MeshRenderer>()->SetEnabled(false);
  // A renderer without a mesh filter has nothing to draw, so it must add no draw call. Of the four
  // objects, just the first counts.
  GameObject::Create("no mesh")->AddComponent<MeshRenderer>();
  EventToken ui = render.Collecting().Subscribe([](RenderFrame& frame) {
    frame.ui.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White(), nullptr);
    frame.billboards.Add({}, nullptr);
  });
  engine.StepFrames(3);

  // The frame count runs on, but the other numbers describe the latest frame: after three steps
  // there is still 1 mesh draw, not 3.
  const RenderStats& stats = render.Renderer().Stats();
  EXPECT_EQ(stats.frames, 3);
  EXPECT_EQ(stats.meshDraws, 1u);
  EXPECT_EQ(stats.triangles, 12u);
  EXPECT_EQ(stats.uiQuads, 1u);
  EXPECT_EQ(stats.billboards, 1u);
  EXPECT_EQ(render.LastFrame().width, engine.App().ScreenWidth());

  // The next frame has no quads at all, which also shows that the lists are emptied between frames
  // and not carried over.
  render.Collecting().Unsubscribe(ui);
  engine.Step();
  EXPECT_EQ(render.Renderer().Stats().uiQuads, 0u);
}

TEST_F(RenderServiceTest, ObjectsBeingDestroyedOrSwitchedOffStopDrawingAtOnce) {
  GameObject* a = AddToy("a");
  GameObject* b = AddToy("b");
  GameObject* c = AddToy("c");
  engine.Step();
  EXPECT_EQ(render.Renderer().Stats().meshDraws, 3u);
  GameObject::Destroy(a);
  b->GetComponent<MeshRenderer>()->SetEnabled(false);
  engine.Step();  // a is still alive during this frame, but already doomed
  // Only c is left: a is marked for destruction and b's renderer is disabled.
  EXPECT_EQ(render.Renderer().Stats().meshDraws, 1u);
  b->GetComponent<MeshRenderer>()->SetEnabled(true);
  c->SetActive(false);
  engine.Step();
  // Fatal, because the next line indexes the first item and an empty list would make that an
  // invalid read.
  ASSERT_EQ(render.Renderer().Stats().meshDraws, 1u);
  EXPECT_EQ(render.LastFrame().meshes.Items()[0].model, b->GetTransform().LocalToWorldMatrix());
}

TEST_F(RenderServiceTest, TransparentMeshesDrawAfterOpaqueOnes) {
  auto glass = Material::Create("glass");
  glass->SetTransparent(true);
  // The glass toy is created first on purpose, so creation order alone would put it ahead of the
  // solid one.
  AddToy("glass")->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
  AddToy("solid");
  engine.Step();
  const auto& items = render.LastFrame().meshes.Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].material, shared);
  EXPECT_EQ(items[1].material, glass);
}

TEST_F(RenderServiceTest, MaterialInstanceLeavesTheSharedMaterialAlone) {
  MeshRenderer* a = AddToy("a")->GetComponent<MeshRenderer>();
  MeshRenderer* b = AddToy("b")->GetComponent<MeshRenderer>();
  // The first GetMaterial call gives this renderer a copy of its own. From then on its
  // SharedMaterial returns that copy too, which is why the skin set below does not reach a.
  a->GetMaterial()->SetColor(Color::Black());
  EXPECT_EQ(a->GetMaterial(), a->GetMaterial());  // made once
  EXPECT_EQ(shared->GetColor(), Color(1, 0.5f, 0.5f));
  // A skin change on the shared material reaches every toy that still uses it.
  auto skin = Texture::Create("skin", Image::Filled(1, 1, 1, 2, 3));
  // MainTexture reads the texture stored under this name.
  shared->SetTexture("_BaseMap", skin);
  EXPECT_EQ(b->SharedMaterial()->MainTexture(), skin);
  EXPECT_NE(a->SharedMaterial()->MainTexture(), skin);
}

TEST_F(RenderServiceTest, TheMainCameraGivesTheViewAndTheBackground) {
  GameObject* object = GameObject::Create("camera");
  object->GetTransform().SetPosition({0, 1, -10});
  Camera* camera = object->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f));
  engine.Step();
  const CameraView& view = render.LastFrame().camera;
  EXPECT_EQ(view.background, Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(view.position, glm::vec3(0, 1, -10));
  // Exact comparison works because the frame is expected to carry the camera's own matrices, not
  // ones computed in another way.
  EXPECT_EQ(view.view, camera->ViewMatrix());
  EXPECT_EQ(view.projection, camera->ProjectionMatrix());
}

TEST_F(RenderServiceTest, ScreenshotFromTheNullRendererIsALoggedError) {
  LogCapture log;
  // A frame has gone through by now, so the failure below cannot be put down to there being none
  // yet.
  engine.Step();
  EXPECT_FALSE(render.SaveScreenshot("never.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "never.png"));
}

}  // namespace
}  // namespace engine::test
