#include "gameplay/LevelController.h"

#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelZone.h"

void LevelController::Init(LevelZone& levelZone, const std::vector<ContainerPopIt*>& containerPopIts,
                           engine::Transform& completeDummy) {
  m_containerPopIts.clear();
  for (size_t i = 0; i < containerPopIts.size(); ++i) {
    ContainerPopIt* part = containerPopIts[i];
    m_containerPopIts.emplace_back(part);
    if (ContainerZone* zone = levelZone.GetZoneItemToIndex(static_cast<int>(i))) part->Init(*zone);
  }
  m_completeDummy = &completeDummy;
}

std::vector<ContainerPopIt*> LevelController::ContainerPopIts() const {
  std::vector<ContainerPopIt*> parts;
  for (const auto& part : m_containerPopIts)
    if (part) parts.push_back(part.Get());
  return parts;
}
