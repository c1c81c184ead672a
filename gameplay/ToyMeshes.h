#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "gameplay/Polygon2D.h"

// Procedural geometry of the soft toy: pieces (slabs with a rounded rim and the sockets of their
// bubbles), bubbles, flat zone drawings, and the collider copy of a mesh. Pieces and bubbles are
// drawn face by face (what stands on the face turned away is left out) and with their rings as
// fine as the bubbles' size on screen needs.
class ToyMeshes {
 public:
  struct PieceShape {
    float depth = 0;         // the slab's thickness, centred on z = 0
    float bevel = 0;         // the rounding of its rim
    float bubbleRadius = 0;  // the socket's hole
    float socketRadius = 0;  // its outer edge
    float socketHeight = 0;  // how far its top stands out from the slab's face
  };
  // The slab of the outline with a socket round each bubble position on both faces; ways are the
  // outline's (Polygon2D::WaysIn), which its rim's rings step in along.
  static std::shared_ptr<engine::Mesh> Piece(const Polygon2D::Points& outline, const Polygon2D::InsetWays& ways,
                                             const std::vector<glm::vec2>& bubbles, const PieceShape& shape);
  // A dome raised toward -z from baseZ (the front face's socket top) and its copy standing on -baseZ,
  // a bowl in the back face.
  static std::shared_ptr<engine::Mesh> Bubble(float radius, float height, float baseZ);
  // The outline as a flat sheet at z = 0 facing the camera.
  static std::shared_ptr<engine::Mesh> Sheet(const Polygon2D::Points& outline);

 private:
  // A slab's triangles by where they face; its rim also with half the rings round its edge, for
  // the coarser details.
  struct SlabRuns {
    std::vector<std::uint32_t> rim, coarseRim, front, back;
  };
  static SlabRuns AddSlab(engine::Mesh& mesh, const Polygon2D::Points& outline, const Polygon2D::InsetWays& ways,
                          float depth, float bevel);
};
