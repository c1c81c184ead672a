/*
 * Measures, tests, cuts, shrinks and triangulates outlines held as point lists in which the last
 * point joins back to the first. The functions keep no state between calls. Clean gives the
 * counter-clockwise order without repeated points that WaysIn and Triangulate rely on, so it
 * belongs before them. Insetting runs in two steps: WaysIn measures each corner, with
 * DistanceAcross finding the far side, and Inset then moves the points by a given distance.
 * RowCrossings and InsideOnRow split the Contains test in the same way, one sorted list serving a
 * whole row.
 */
#include "gameplay/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace {
// Positive when b turns counter-clockwise from a, zero when they are parallel; the orientation
// tests below rest on this sign.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float lengthSq = glm::dot(ab, ab);
  // Clamping keeps the nearest point on the segment rather than on its endless line. A segment of
  // no length takes t = 0 and measures to a, which avoids dividing by zero.
  const float t = lengthSq > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Needs a, b, c counter-clockwise; a point exactly on a side counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Overlap length of two segments lying on one line (0 when they are not collinear).
float CollinearOverlap(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1, float tolerance) {
  const glm::vec2 d = a1 - a0;
  const float length = glm::length(d);
  if (length <= tolerance) return 0;
  const glm::vec2 u = d / length;
  // Since u has unit length, each cross product is the distance of an end of b from the line
  // through a, in the same units as the tolerance.
  if (std::abs(Cross(u, b0 - a0)) > tolerance || std::abs(Cross(u, b1 - a0)) > tolerance) return 0;
  const float s0 = glm::dot(b0 - a0, u), s1 = glm::dot(b1 - a0, u);
  // Sorting s0 and s1 lets the segments run in opposite directions, as the common edge of two
  // counter-clockwise neighbours does. With a of length 4 and b running from 6 to 3, lo is 3 and
  // hi is 4, so 1 is shared; segments that miss each other give hi below lo, hence the clamp.
  const float lo = std::max(0.0f, std::min(s0, s1)), hi = std::min(length, std::max(s0, s1));
  return std::max(0.0f, hi - lo);
}
}  // namespace

float Polygon2D::SignedArea(const Points& polygon) {
  float twice = 0;
  // The unit square taken counter-clockwise sums to 2, so its area is 1; clockwise it is -1.
  for (size_t i = 0, n = polygon.size(); i < n; ++i) twice += Cross(polygon[i], polygon[(i + 1) % n]);
  return twice * 0.5f;
}

glm::vec2 Polygon2D::Centroid(const Points& polygon) {
  const float area = SignedArea(polygon);
  // An outline with almost no area would divide by nearly zero below, so it gets the mean of its
  // points, or the origin when it is empty.
  if (std::abs(area) < 1e-9f) {
    glm::vec2 sum(0);
    for (glm::vec2 p : polygon) sum += p;
    return polygon.empty() ? sum : sum / static_cast<float>(polygon.size());
  }
  glm::vec2 c(0);
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
    c += (a + b) * Cross(a, b);
  }
  return c / (6 * area);
}

bool Polygon2D::Contains(const Points& polygon, glm::vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1, n = polygon.size(); i < n; j = i++) {
    const glm::vec2 a = polygon[i], b = polygon[j];
    // An edge counts only when exactly one end lies above p.y. A corner at that height is
    // therefore not counted twice, and a level edge is skipped before its zero height could
    // divide.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void Polygon2D::RowCrossings(const Points& polygon, float y, std::vector<float>& crossings) {
  crossings.clear();
  for (size_t i = 0, j = polygon.size() - 1, n = polygon.size(); i < n; j = i++) {
    const glm::vec2 a = polygon[i], b = polygon[j];
    // Keep this arithmetic identical to that in Contains, or rounding could make the two disagree
    // near an edge.
    if ((a.y > y) != (b.y > y)) crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
  }
  std::sort(crossings.begin(), crossings.end());
}

bool Polygon2D::InsideOnRow(const std::vector<float>& crossings, float x) {
  // A crossing equal to x is not beyond it, matching the strict comparison in Contains. With
  // crossings 1 and 3, x = 2 has one beyond and is inside, while x = 0 has two and is outside.
  const auto beyond = crossings.end() - std::upper_bound(crossings.begin(), crossings.end(), x);
  return (beyond & 1) != 0;
}

float Polygon2D::DistanceToEdges(const Points& polygon, glm::vec2 p) {
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0, n = polygon.size(); i < n; ++i) best = std::min(best, SegmentDistance(p, polygon[i], polygon[(i + 1) % n]));
  return best;
}

void Polygon2D::Bounds(const Points& polygon, glm::vec2& min, glm::vec2& max) {
  // An empty outline leaves min at plus infinity and max at minus infinity.
  min = glm::vec2(std::numeric_limits<float>::infinity());
  max = -min;
  for (glm::vec2 p : polygon) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

Polygon2D::Points Polygon2D::Clean(Points polygon) {
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  bool changed = true;
  // Removing a point gives its neighbours a new corner, and the point that slides into its index
  // is passed over, so passes repeat until one removes nothing.
  while (changed && polygon.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < polygon.size() && polygon.size() >= 3; ++i) {
      const size_t n = polygon.size();
      const glm::vec2 prev = polygon[(i + n - 1) % n], here = polygon[i], next = polygon[(i + 1) % n];
      const bool repeated = glm::length(here - prev) < 1e-3f;
      // The dot product keeps a spike that doubles back on itself; only points passed straight
      // through are dropped.
      const bool collinear = std::abs(Cross(here - prev, next - here)) < 1e-7f && glm::dot(here - prev, next - here) >= 0;
      if (repeated || collinear) {
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  return polygon.size() >= 3 ? polygon : Points{};
}

Polygon2D::Points Polygon2D::ClipHalfPlane(const Points& polygon, glm::vec2 normal, float offset) {
  Points out;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
    const float da = glm::dot(normal, a) - offset, db = glm::dot(normal, b) - offset;
    if (da <= 0) out.push_back(a);
    // Strict signs keep a corner lying on the line from being added twice. With da = -1 and db = 3
    // the cut falls a quarter of the way from a to b.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

Polygon2D::Points Polygon2D::Inset(const Points& polygon, float distance) { return Inset(polygon, WaysIn(polygon), distance); }

Polygon2D::InsetWays Polygon2D::WaysIn(const Points& polygon) {
  InsetWays ways;
  const size_t n = polygon.size();
  ways.bisectors.reserve(n);
  ways.slants.reserve(n);
  ways.halfAcross.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 prev = polygon[(i + n - 1) % n], here = polygon[i], next = polygon[(i + 1) % n];
    // Neighbouring points must differ, since a zero-length edge cannot be normalised.
    const glm::vec2 e1 = glm::normalize(here - prev), e2 = glm::normalize(next - here);
    const glm::vec2 n1(-e1.y, e1.x), n2(-e2.y, e2.x);  // inward for a counter-clockwise outline
    glm::vec2 bisector = n1 + n2;
    const float length = glm::length(bisector);
    // At a corner that folds straight back the two normals cancel, so the incoming edge's normal
    // stands in.
    bisector = length > 1e-5f ? bisector / length : n1;
    ways.bisectors.push_back(bisector);
    ways.slants.push_back(std::max(glm::dot(bisector, n1), 0.25f));
    // Where the polygon is thinner than twice the distance (a heart's tip) the two sides would cross
    // and the inset poke out into the neighbouring piece: each point stops half way to the far side.
    ways.halfAcross.push_back(0.5f * DistanceAcross(polygon, i, bisector));
  }
  return ways;
}

Polygon2D::Points Polygon2D::Inset(const Points& polygon, const InsetWays& ways, float distance) {
  Points out;
  out.reserve(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    // Dividing by the slant moves the sides, not just the corner, by distance. In a square of side
    // 4, distance 1 gives 1 / 0.707 = 1.414, taking (0, 0) to (1, 1); distance 3 would give 4.24
    // but stops at 2.83, the centre. The 2.5 cap takes over at corners whose slant is below 0.4.
    const float mitre = std::min(std::min(distance / ways.slants[i], distance * 2.5f), ways.halfAcross[i]);
    out.push_back(polygon[i] + ways.bisectors[i] * mitre);
  }
  return out;
}

float Polygon2D::DistanceAcross(const Points& polygon, size_t vertex, glm::vec2 direction) {
  const size_t n = polygon.size();
  const glm::vec2 from = polygon[vertex];
  float nearest = std::numeric_limits<float>::max();
  for (size_t j = 0; j < n; ++j) {
    const size_t k = (j + 1) % n;
    if (j == vertex || k == vertex) continue;  // the vertex's own edges
    const glm::vec2 a = polygon[j], edge = polygon[k] - a;
    const float denominator = Cross(direction, edge);
    if (std::abs(denominator) < 1e-12f) continue;  // parallel
    // Solves from + t * direction = a + s * edge. The result t counts in lengths of direction, so
    // it is a distance only when direction has unit length.
    const float t = Cross(a - from, edge) / denominator, s = Cross(a - from, direction) / denominator;
    if (t > 0 && s >= 0 && s <= 1) nearest = std::min(nearest, t);
  }
  return nearest;
}

Polygon2D::Points Polygon2D::Translated(Points polygon, glm::vec2 by) {
  for (glm::vec2& p : polygon) p += by;
  return polygon;
}

float Polygon2D::SharedEdgeLength(const Points& a, const Points& b, float tolerance) {
  // Edges that overlap lie within the tolerance of each other, so edges whose boxes stand further
  // apart share nothing and are not measured (most pairs, on outlines of many points).
  const float margin = 2 * tolerance;
  const auto apart = [margin](glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
    return std::max(a0.x, a1.x) + margin < std::min(b0.x, b1.x) || std::max(b0.x, b1.x) + margin < std::min(a0.x, a1.x) ||
           std::max(a0.y, a1.y) + margin < std::min(b0.y, b1.y) || std::max(b0.y, b1.y) + margin < std::min(a0.y, a1.y);
  };
  float shared = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) {
      const glm::vec2 a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
      if (!apart(a0, a1, b0, b1)) shared += CollinearOverlap(a0, a1, b0, b1, tolerance);
    }
  return shared;
}

// The indices refer to the points of the polygon passed in. An outline of n points gives n - 2
// triangles, so 5 points give 9 indices, and fewer than 3 points give none.
std::vector<std::uint32_t> Polygon2D::Triangulate(const Points& polygon) {
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> left(polygon.size());
  for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  size_t guard = 0;
  while (left.size() > 3 && guard++ < polygon.size() * polygon.size()) {
    bool clipped = false;
    for (size_t i = 0; i < left.size(); ++i) {
      const size_t n = left.size();
      const std::uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (Cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::uint32_t other : left)
        if (other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      indices.insert(indices.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The search starts over after each cut because the neighbours' corners have changed.
      break;
    }
    if (!clipped) break;  // a degenerate outline: a fan closes what is left
  }
  // This also emits the last triangle of an ordinary outline, when three points are left.
  for (size_t i = 1; i + 1 < left.size(); ++i) indices.insert(indices.end(), {left[0], left[i], left[i + 1]});
  return indices;
}
