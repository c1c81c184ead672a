/*
 * Tests how a render queue decides which triangles of a mesh to draw, from the camera's side and
 * the mesh's size on screen. A made-up mesh has a different triangle count in each run of its
 * index list, so the total drawn reveals which runs were chosen and at which detail. Each case
 * places the mesh and camera, adds one item, calls ChooseDetail and reads the result from that
 * item.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <ostream>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderFrame.h"

namespace engine::test {
namespace {

constexpr int kHeight = 1000;

// Triangles that only count: a back run of 3, a run of 1 seen from everywhere and a front run of 2;
// below 50 pixels a coarser list of one back and one front triangle.
std::shared_ptr<Mesh> TwoFacedMesh() {
  auto mesh = std::make_shared<Mesh>("two faced");
  for (int i = 0; i < 3; ++i) mesh->AddVertex({i, i % 2, 0}, {0, 0, -1}, {0, 0});
  for (int t = 0; t < 6; ++t) mesh->AddTriangle(0, 1, 2);
  // Sections count indices, not triangles: 9, 3 and 6 indices are 3, 1 and 2 triangles. From the
  // front 1 + 2 = 3 are drawn, from behind 3 + 1 = 4, and all 6 when neither side can be ruled
  // out. A zero direction marks the run that is drawn from everywhere.
  mesh->SetSections({{0, 9, {0, 0, 1}, {0, 0, 0}}, {9, 3, {0, 0, 0}, {0, 0, 0}}, {12, 6, {0, 0, -1}, {0, 0, 0}}});
  MeshDetail coarse{50, {0, 1, 2, 0, 1, 2}, {{0, 3, {0, 0, 1}, {0, 0, 0}}, {3, 3, {0, 0, -1}, {0, 0, 0}}}};
  mesh->SetCoarserDetails(1, {coarse});
  return mesh;
}

struct DetailCase {
  std::string name;
  glm::mat4 model;
  glm::vec3 camera;
  bool orthographic;
  // −1 means the full index list, and 0 the first coarser one.
  int detail;
  size_t triangles;
};
std::ostream& operator<<(std::ostream& out, const DetailCase& c) { return out << c.name; }

class ChooseDetailTest : public ::testing::TestWithParam<DetailCase> {};

TEST_P(ChooseDetailTest, DrawsTheRunsFacingTheCameraAtTheDetailItsSizeNeeds) {
  const DetailCase& c = GetParam();
  CameraView camera;
  camera.position = c.camera;
  camera.view = glm::lookAtLH(c.camera, glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
  // The orthographic view is 10 units high, so a unit covers 1000 / 10 = 100 pixels at any
  // distance and stays above the limit of 50.
  camera.projection = c.orthographic ? glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 100.0f)
                                     : glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
  RenderQueue queue;
  queue.Add({TwoFacedMesh(), nullptr, c.model});
  // In perspective a unit at distance 10 covers about 866 / 10 = 87 pixels, which keeps full
  // detail. At 40 it covers about 22 and falls to the coarse list, unless a scale of 4 brings it
  // back to 87.
  queue.ChooseDetail(camera, kHeight);
  const MeshDrawItem& item = queue.Items().front();
  EXPECT_EQ(item.detail, c.detail);
  // A model flattened to zero depth, or a camera lying in the mesh's plane, gives no usable
  // facing, so those cases expect all 6 triangles.
  EXPECT_EQ(item.TriangleCount(), c.triangles);
}

const glm::mat4 kIdentity(1);

// At 10 units a unit covers 1/tan(30°) * 500 = 866 pixels; at 40 units about 22.
INSTANTIATE_TEST_SUITE_P(
    Sections, ChooseDetailTest,
    ::testing::Values(
        DetailCase{"FacingTheCamera", kIdentity, {0, 0, -10}, false, -1, 3},
        DetailCase{"SeenFromBehind", kIdentity, {0, 0, 10}, false, -1, 4},
        DetailCase{"TurnedOver", glm::rotate(kIdentity, glm::radians(180.0f), {0, 1, 0}), {0, 0, -10}, false, -1, 4},
        DetailCase{"MirroredInDepth", glm::scale(kIdentity, {1, 1, -1}), {0, 0, -10}, false, -1, 4},
        DetailCase{"FlatInDepth", glm::scale(kIdentity, {1, 1, 0}), {0, 0, -10}, false, -1, 6},
        DetailCase{"EdgeOn", kIdentity, {10, 0, 0}, false, -1, 6},
        DetailCase{"FarAway", glm::translate(kIdentity, {0, 0, 30}), {0, 0, -10}, false, 0, 1},
        DetailCase{"ScaledUpFarAway", glm::scale(glm::translate(kIdentity, {0, 0, 30}), glm::vec3(4)), {0, 0, -10},
                   false, -1, 3},
        DetailCase{"Orthographic", kIdentity, {0, 0, -10}, true, -1, 3},
        DetailCase{"OrthographicFromBehind", kIdentity, {0, 0, 10}, true, -1, 4}),
    [](const auto& info) { return info.param.name; });

TEST(RenderQueueTest, AMeshWithoutSectionsOrDetailsDrawsWhole) {
  CameraView camera;
  camera.view = glm::lookAtLH(camera.position, glm::vec3(0), glm::vec3(0, 1, 0));
  camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
  RenderQueue queue;
  queue.Add({MeshBuilder::Box({1, 1, 1}), nullptr, glm::translate(glm::mat4(1), {0, 0, 50})});
  queue.ChooseDetail(camera, kHeight);
  EXPECT_TRUE(queue.Items().front().whole);
  // Six faces of two triangles each. Even at this distance nothing is dropped, since the box has
  // neither runs nor a coarser list to choose from.
  EXPECT_EQ(queue.Items().front().TriangleCount(), 12u);
}

}  // namespace
}  // namespace engine::test
