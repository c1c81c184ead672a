/*
 * Checks the camera's conversions between world, screen and ray against hand-computed values,
 * against each other, and against its own matrices. Screen size comes from the app facts installed
 * by SetScreen, so a test sets it before converting points. The round trip also casts the
 * resulting ray at a small collider, tying the camera to the physics queries. The remaining tests
 * cover which camera counts as the main one and how authored fields are validated.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/physics/Camera.h"

namespace engine::test {
namespace {

class CameraTest : public PhysicsFixture {
 protected:
  Camera* AddCamera(const std::string& name, const glm::vec3& position = {}, const glm::vec3& euler = {}) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles(euler);
    return object->AddComponent<Camera>();
  }
  // Replaces the engine's facts with a new object that the engine then owns. The camera's aspect
  // follows from it: 1000 by 2000 gives 0.5.
  void SetScreen(int width, int height) {
    auto facts = std::make_unique<HeadlessAppFacts>();
    facts->width = width;
    facts->height = height;
    engine.SetAppFacts(std::move(facts));
  }
};

TEST_F(CameraTest, LooksAlongPlusZWithScreenOriginAtBottomLeft) {
  SetScreen(1000, 2000);
  Camera* camera = AddCamera("camera");
  camera->SetFieldOfView(90);  // the top edge at depth d is d above the axis
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {500, 1000, 10});
  ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {500, 2000, 10});
  // At depth 10 a 90 degree vertical view reaches 10 up and down, and half that sideways because
  // the aspect is 0.5. So (-5, -10) is the bottom left corner, and z carries the depth.
  ExpectNear(camera->WorldToScreenPoint({-5, -10, 10}), {0, 0, 10});
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  // Pixel (1000, 1000) is the middle of the right edge, which lies 0.5 aside for each unit
  // forward.
  const Ray ray = camera->ScreenPointToRay({1000, 1000});
  ExpectNear(ray.direction, glm::normalize(glm::vec3(0.5f, 0, 1)));
  EXPECT_NEAR(ray.origin.z, camera->NearClipPlane(), 1e-5f);
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0) << "behind the camera";
}

struct Placement {
  glm::vec3 position, euler;
  float fov;
  int width, height;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripAndTheRayHitsThePoint) {
  // Portrait, landscape and square screens, the last with the camera rolled and turned around, so
  // an axis mix-up in one layout cannot hide in another.
  const Placement placements[] = {{{0, 0, 0}, {0, 0, 0}, 60, 1080, 1920},
                                  {{3, 2, -10}, {10, 20, 0}, 70, 1920, 1080},
                                  {{0, 5, 8}, {30, 180, 15}, 40, 800, 800}};
  const glm::vec3 localPoints[] = {{0, 0, 6}, {1.5f, -2, 9}, {-3, 1, 20}, {0.2f, 0.3f, 1}};
  for (const Placement& p : placements) {
    SetScreen(p.width, p.height);
    Camera* camera = AddCamera("camera", p.position, p.euler);
    camera->SetFieldOfView(p.fov);
    for (const glm::vec3& local : localPoints) {
      // The points are given in camera space, where z is the distance along the view axis. The
      // camera is unscaled, so screen.z must return that same z.
      const glm::vec3 world = camera->GetTransform().TransformPoint(local);
      SCOPED_TRACE(testing::Message() << "fov " << p.fov << " point " << world.x << "," << world.y << "," << world.z);
      const glm::vec3 screen = camera->WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, local.z, 1e-3f);
      ExpectNear(camera->ScreenToWorldPoint(screen), world);
      // The cube's half diagonal is about 0.0087, so wherever a ray through its centre enters, the
      // hit lies within the 0.01 tolerance of `world`.
      BoxCollider* target = AddBox("target", world, glm::vec3(0.01f));
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(glm::vec2(screen)), hit));
      ExpectNear(hit.point, world, 0.01f);
      // Removed at once, so that this box cannot stand in the way of the next point's ray.
      GameObject::DestroyImmediate(&target->GetGameObject());
    }
    GameObject::DestroyImmediate(&camera->GetGameObject());
  }
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
  SetScreen(1280, 720);
  Camera* camera = AddCamera("camera", {1, 2, -5}, {15, -30, 0});
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(50);
  // glm multiplies column vectors from the right, so the view matrix applies first.
  const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
  for (const glm::vec3& local : {glm::vec3(0.3f, -0.2f, 3), glm::vec3(-4, 2, 25)}) {
    const glm::vec3 world = camera->GetTransform().TransformPoint(local);
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Normalised coordinates run from -1 to 1: 0 becomes pixel 640, the middle of 1280.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, screen.x, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, screen.y, 0.05f);
  }
  auto depthAt = [&](float distance) {
    const glm::vec4 clip = viewProjection * glm::vec4(camera->GetTransform().TransformPoint({0, 0, distance}), 1);
    return clip.z / clip.w;
  };
  // Depth follows the OpenGL range, -1 on the near plane and 1 on the far plane.
  EXPECT_NEAR(depthAt(0.5f), -1, 1e-4f);
  EXPECT_NEAR(depthAt(50), 1, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAmongEnabledOnes) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = AddCamera("first");
  Camera* tagged = AddCamera("tagged");
  EXPECT_EQ(Camera::Main(), first);
  tagged->GetGameObject().SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), tagged);
  // A tag counts only while its camera is enabled, so the choice falls back to the first one.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  first->GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // Neither a disabled component nor one on an inactive object is listed.
  EXPECT_TRUE(Camera::AllCameras().empty());
}

TEST_F(CameraTest, AuthoredFieldsAreCheckedAndNamed) {
  ObjectReadContext context("scenes/Game.json", engine.Assets());
  Camera* camera = AddCamera("camera");
  camera->ReadFields(nlohmann::json::parse(R"({"fieldOfView": 70, "nearClipPlane": 0.1, "farClipPlane": 200,
                                               "backgroundColor": [1, 1, 1, 1]})"),
                     context);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 70);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 200);
  EXPECT_EQ(camera->BackgroundColor(), Color::White());
  // In the third text both values are acceptable alone; the far plane is blamed for lying in front
  // of the near one.
  const char* broken[][2] = {{R"({"fieldOfView": 0})", "fieldOfView"},
                             {R"({"nearClipPlane": -1})", "nearClipPlane"},
                             {R"({"nearClipPlane": 5, "farClipPlane": 2})", "farClipPlane"},
                             {R"({"fieldOfView": "wide"})", "fieldOfView"}};
  for (const auto& [json, field] : broken) ExpectRefused(*camera, json, context, field);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 70) << "a refused file changes nothing";
}

}  // namespace
}  // namespace engine::test
