#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/BillboardList.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderQueue.h"

namespace engine {

// What the camera sees from: matrices as the scene camera computes them, and the clear colour.
struct CameraView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 position{0, 0, -10};
  Color background{0.19f, 0.30f, 0.47f, 1};
};

// The one directional light. direction points from the light into the scene; ambient lifts the
// shadowed side so soft shapes keep their form instead of going black.
struct DirectionalLight {
  glm::vec3 direction{0.35f, -0.55f, 0.75f};
  Color color{1, 0.97f, 0.92f, 1};
  float intensity = 1;
  Color ambient{0.38f, 0.40f, 0.46f, 1};
};

// Everything one frame draws: the UI behind the world (backdrops), the meshes through the camera,
// particles, then the UI on top.
struct RenderFrame {
  int width = 0;   // pixels of the drawable
  int height = 0;
  CameraView camera;
  DirectionalLight light;
  RenderQueue meshes;
  BillboardList billboards;
  DrawList2D uiBehind;
  DrawList2D ui;

  void Clear() {
    meshes.Clear();
    billboards.Clear();
    uiBehind.Clear();
    ui.Clear();
  }
};

}  // namespace engine
