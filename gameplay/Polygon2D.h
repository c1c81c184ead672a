#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

// Plane geometry of toy outlines: simple polygons as counter-clockwise point lists.
class Polygon2D {
 public:
  using Points = std::vector<glm::vec2>;

  static float SignedArea(const Points& polygon);
  static glm::vec2 Centroid(const Points& polygon);
  static bool Contains(const Points& polygon, glm::vec2 point);
  // Where the polygon's edges cross the line at height y, sorted, so that for every x
  // Contains(polygon, {x, y}) is whether an odd number of them lie beyond x (InsideOnRow). Testing a
  // whole row of points this way gives exactly what Contains gives for each.
  static void RowCrossings(const Points& polygon, float y, std::vector<float>& crossings);
  static bool InsideOnRow(const std::vector<float>& crossings, float x);
  static float DistanceToEdges(const Points& polygon, glm::vec2 point);
  static void Bounds(const Points& polygon, glm::vec2& min, glm::vec2& max);
  // Counter-clockwise, without repeated or collinear points.
  static Points Clean(Points polygon);
  // The part on the side where dot(normal, p) <= offset.
  static Points ClipHalfPlane(const Points& polygon, glm::vec2 normal, float offset);
  // Every vertex moved inward by distance along its corner's bisector (mitre, capped), and never
  // more than half way across the polygon, so the inset stays inside it.
  static Points Inset(const Points& polygon, float distance);
  // Each vertex's way in, which Inset follows whatever the distance: worked out once, it makes the
  // insets of one outline by several distances (a bevel's rings) without measuring it again.
  struct InsetWays {
    std::vector<glm::vec2> bisectors;
    std::vector<float> slants;      // of a bisector to its corner's incoming edge, at least a quarter
    std::vector<float> halfAcross;  // half the way across the polygon along the bisector
  };
  static InsetWays WaysIn(const Points& polygon);
  static Points Inset(const Points& polygon, const InsetWays& ways, float distance);
  // How far a ray from the vertex along direction runs before it meets another edge (max: never).
  static float DistanceAcross(const Points& polygon, size_t vertex, glm::vec2 direction);
  static Points Translated(Points polygon, glm::vec2 by);
  // Total length of the edge stretches the two outlines share.
  static float SharedEdgeLength(const Points& a, const Points& b, float tolerance = 1e-3f);
  // Ear clipping: three indices per triangle.
  static std::vector<std::uint32_t> Triangulate(const Points& polygon);
};
