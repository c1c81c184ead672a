#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode : std::uint8_t { Alpha, Additive };

// One camera-facing particle: world centre, size in world units, roll in degrees.
struct Billboard {
  glm::vec3 position{0};
  glm::vec2 size{1};
  float rotation = 0;
  Color color;
  Rect uv{0, 0, 1, 1};
};

struct BillboardBatch {
  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// The particles of one frame, drawn after the opaque meshes, in the order they were added.
class BillboardList {
 public:
  void Clear();
  void Add(const Billboard& billboard, const std::shared_ptr<Texture>& texture, BlendMode blend = BlendMode::Alpha);

  const std::vector<Billboard>& Billboards() const { return billboards_; }
  const std::vector<BillboardBatch>& Batches() const { return batches_; }
  size_t Count() const { return billboards_.size(); }

 private:
  std::vector<Billboard> billboards_;
  std::vector<BillboardBatch> batches_;
};

}  // namespace engine
