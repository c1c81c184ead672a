/*
 * Keeps particles in call order and merges neighbours with the same texture and blend into one
 * batch, whose first and count are positions in billboards_.
 */
#include "engine/render/BillboardList.h"

namespace engine {

void BillboardList::Clear() {
  billboards_.clear();
  batches_.clear();
}

void BillboardList::Add(const Billboard& billboard, const std::shared_ptr<Texture>& texture, BlendMode blend) {
  const std::shared_ptr<Texture>& used = texture ? texture : Texture::White();
  if (batches_.empty() || batches_.back().texture != used || batches_.back().blend != blend)
    batches_.push_back({used, blend, static_cast<std::uint32_t>(billboards_.size()), 0});
  ++batches_.back().count;
  billboards_.push_back(billboard);
}

}  // namespace engine
