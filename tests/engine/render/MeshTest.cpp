/*
 * Checks mesh geometry on the CPU: the built shapes, validation, appending, shared triangle
 * buffers and recalculated normals. The parameterised test puts several MeshBuilder shapes through
 * the same checks, while the other tests take a small mesh, change it step by step and compare
 * exact counts, bounds or normals. Depth follows a left-handed view in which the camera looks
 * along +z, so a surface facing it has a normal of −z.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine::test {
namespace {

struct ShapeCase {
  const char* name;
  // A plain function pointer suffices because the lambdas in the table capture nothing. The mesh
  // is built inside the test body, not while the tests are being registered.
  std::shared_ptr<Mesh> (*build)();
  glm::vec3 size;
};
// GoogleTest finds this through the argument's namespace and prints the shape's name in place of
// the raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, BuildsValidTrianglesWithUnitNormalsOfTheGivenSize) {
  auto mesh = GetParam().build();
  std::string error;
  // Validity and matching array sizes come first as fatal checks, because the loops and bounds
  // below mean nothing for a malformed mesh.
  ASSERT_TRUE(mesh->Validate(error)) << error;
  ASSERT_GT(mesh->TriangleCount(), 0u);
  ASSERT_EQ(mesh->Normals().size(), mesh->VertexCount());
  ASSERT_EQ(mesh->Uvs().size(), mesh->VertexCount());
  for (const glm::vec3& n : mesh->Normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  const glm::vec3 size = mesh->Bounds().Size();
  // The expected sizes follow from the arguments: a sphere of radius 0.5 spans 1 on each axis, and
  // a dome of radius 0.5 and height 0.3 spans 1, 1 and 0.3.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], GetParam().size[axis], 1e-3f) << axis;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(ShapeCase{"box", [] { return MeshBuilder::Box({1, 2, 3}); }, {1, 2, 3}},
                      ShapeCase{"sphere", [] { return MeshBuilder::Sphere(0.5f); }, {1, 1, 1}},
                      ShapeCase{"slab", [] { return MeshBuilder::RoundedSlab({4, 3}, 0.6f, 0.8f); }, {4, 3, 0.6f}},
                      ShapeCase{"dome", [] { return MeshBuilder::Dome(0.5f, 0.3f); }, {1, 1, 0.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, DomeRisesTowardTheCameraAndFacesIt) {
  auto dome = MeshBuilder::Dome(1, 0.4f, 16, 4);
  const MeshBounds bounds = dome->Bounds();
  EXPECT_NEAR(bounds.min.z, -0.4f, 1e-5f);
  EXPECT_NEAR(bounds.max.z, 0.0f, 1e-5f);
  // The tip's normal looks straight at the camera (−z); the base's lies in the plane.
  EXPECT_NEAR(dome->Normals().back().z, -1.0f, 1e-4f);
  // Relies on the builder's vertex order, with the base ring first and the tip last.
  EXPECT_NEAR(dome->Normals().front().z, 0.0f, 1e-4f);
}

TEST(MeshTest, ValidateNamesTheFaultyIndex) {
  Mesh mesh("broken");
  mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  std::string error;
  // Two indices do not make a whole triangle. The same mesh is reused below with one fault at a
  // time, so each message can be tied to its cause.
  mesh.SetIndices({0, 1});
  EXPECT_FALSE(mesh.Validate(error));
  EXPECT_NE(error.find("broken"), std::string::npos);
  // Three vertices allow indices 0 to 2, so position 2 in the list, holding 3, is the one
  // reported.
  mesh.SetIndices({0, 1, 3});
  EXPECT_FALSE(mesh.Validate(error));
  EXPECT_NE(error.find("index 2 is 3"), std::string::npos);
  mesh.SetIndices({0, 1, 2});
  EXPECT_TRUE(mesh.Validate(error));
  // The section starts at index 0 and claims 6 indices, while the list holds 3.
  mesh.SetSections({{0, 6, {0, 0, -1}, {0, 0, 0}}});
  EXPECT_FALSE(mesh.Validate(error)) << "a section past the list";
  EXPECT_NE(error.find("section of indices 0+6"), std::string::npos) << error;
  // The bad section has to go first, or Validate could report it again in place of the coarser
  // list.
  mesh.SetSections({});
  mesh.SetCoarserDetails(1, {{10, {0, 1, 5}, {}}});
  EXPECT_FALSE(mesh.Validate(error)) << "a coarser list past the vertices";
  EXPECT_NE(error.find("(coarser detail 0) is 5"), std::string::npos) << error;
}

TEST(MeshTest, AppendMovesVerticesAndTurnsNormals) {
  Mesh combined;
  auto box = MeshBuilder::Box({1, 1, 1});
  MeshBuilder::Append(combined, *box, glm::mat4(1));
  // The matrix is translation times rotation, so vertices turn about their own origin and then
  // move by 5. The far side ends at 5 + 0.5 = 5.5.
  const glm::mat4 moved = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::radians(90.0f), {0, 1, 0});
  MeshBuilder::Append(combined, *box, moved);
  std::string error;
  ASSERT_TRUE(combined.Validate(error)) << error;
  EXPECT_EQ(combined.VertexCount(), 2 * box->VertexCount());
  EXPECT_EQ(combined.TriangleCount(), 2 * box->TriangleCount());
  EXPECT_NEAR(combined.Bounds().max.x, 5.5f, 1e-5f);
  // A turned cube has the same bounds, so only a normal can show the rotation. The second box's
  // vertices start right after the first's, and 90° about y takes +x to −z.
  const glm::vec3 turned = combined.Normals()[box->VertexCount()];  // the first face's +x normal
  EXPECT_NEAR(turned.z, -1.0f, 1e-5f);
}

TEST(MeshTest, ASharedTriangleBufferKeepsItsShapeWhenTheMeshChanges) {
  auto mesh = MeshBuilder::Box({1, 1, 1});
  const std::shared_ptr<const MeshData> shared = mesh->Triangles();
  EXPECT_EQ(shared->vertices.data(), mesh->Positions().data()) << "shared, not copied";
  EXPECT_EQ(shared->indices.data(), mesh->Indices().data());
  // A deep copy for reference, whereas shared points at the mesh's own buffers.
  const MeshData before = *shared;
  struct Change {
    const char* name;
    void (*apply)(Mesh&);
  };
  const Change changes[] = {
      {"positions", [](Mesh& m) { m.SetPositions(std::vector<glm::vec3>(m.VertexCount(), glm::vec3(9))); }},
      {"indices", [](Mesh& m) { m.SetIndices({0, 1, 2}); }},
      {"a vertex", [](Mesh& m) { m.AddVertex(glm::vec3(5), glm::vec3(0, 0, -1), glm::vec2(0)); }},
      {"a triangle", [](Mesh& m) { m.AddTriangle(0, 1, 2); }},
      {"cleared", [](Mesh& m) { m.Clear(); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A fresh box per change keeps one edit from hiding another. It equals the first box, so
    // before serves as the reference for all of them.
    auto changed = MeshBuilder::Box({1, 1, 1});
    // Must be taken before the change: holding it is what forces the mesh to write to a new buffer
    // and leave this one as it was.
    const std::shared_ptr<const MeshData> held = changed->Triangles();
    change.apply(*changed);
    EXPECT_EQ(held->vertices, before.vertices);
    EXPECT_EQ(held->indices, before.indices);
    // Guards against a change that did nothing. Adding a triangle alters only the indices and
    // setting positions only the vertices, so either difference counts.
    EXPECT_TRUE(changed->Positions() != before.vertices || changed->Indices() != before.indices);
  }
}

TEST(MeshTest, RecalculatedNormalsFollowTheWinding) {
  Mesh quad;
  // The first triangle's edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, −1). The
  // second triangle gives the same direction, so averaging at shared corners leaves it unchanged.
  quad.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  quad.SetIndices({0, 1, 2, 0, 2, 3});
  quad.RecalculateNormals();
  for (const glm::vec3& n : quad.Normals()) EXPECT_NEAR(n.z, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
