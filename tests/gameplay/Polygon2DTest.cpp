#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gameplay/Polygon2D.h"
#include "gameplay/ToyOutlines.h"

namespace toy::test {
namespace {

// Rows of points are tested against an outline through its crossings of each row; that must give
// exactly what testing each point alone gives, on the points where rounding decides too: at the
// heights of the corners and on the edges.
TEST(Polygon2DTest, TestingARowThroughItsCrossingsMatchesTestingEachPoint) {
  std::vector<Polygon2D::Points> outlines;
  for (const char* shape : {"heart", "circle", "star", "square"})
    if (auto outline = ToyOutlines::Make(shape, 3.0f)) outlines.push_back(*outline);
  outlines.push_back({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});                   // a notch: concave
  outlines.push_back({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 1}, {0, 1}});  // repeated corners
  ASSERT_GE(outlines.size(), 4u);
  std::mt19937 random(3);
  std::vector<float> crossings;
  int inside = 0, checked = 0;
  for (const Polygon2D::Points& outline : outlines) {
    glm::vec2 min, max;
    Polygon2D::Bounds(outline, min, max);
    std::vector<float> heights, xs;
    for (glm::vec2 corner : outline) {
      heights.push_back(corner.y);
      xs.push_back(corner.x);
    }
    std::uniform_real_distribution<float> across(min.x - 0.5f, max.x + 0.5f), up(min.y - 0.5f, max.y + 0.5f);
    for (int i = 0; i < 60; ++i) heights.push_back(up(random));
    for (int i = 0; i < 60; ++i) xs.push_back(across(random));
    for (float y : heights) {
      Polygon2D::RowCrossings(outline, y, crossings);
      std::vector<float> row = xs;
      row.insert(row.end(), crossings.begin(), crossings.end());  // exactly on an edge
      for (float x : row) {
        const bool expected = Polygon2D::Contains(outline, {x, y});
        ASSERT_EQ(Polygon2D::InsideOnRow(crossings, x), expected) << x << ", " << y;
        inside += expected;
        ++checked;
      }
    }
  }
  EXPECT_GT(inside, checked / 10);  // the points are not all outside
}

}  // namespace
}  // namespace toy::test
