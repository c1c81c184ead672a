#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ContainerPopIt;
class LevelZone;

// The root component of every level template: runs one level of the toy.
class LevelController : public engine::Component {
 public:
  static inline engine::Event<float> OnValueStress;
  static inline engine::Event<> OnEndLevel;
  static inline engine::Event<> OnUpdatePopIt;
  static inline engine::Event<> OnClearPopIts;
  static inline engine::Event<> OnInitPop;

  engine::Ref<engine::Transform> m_completeDummy;  // merged parts are gathered under it
  std::vector<engine::Ref<ContainerPopIt>> m_containerPopIts;
  int m_countCrystal = 5;
  engine::DataAsset* m_soundDataLevel = nullptr;  // the level's own SoundData, or none

  // Authoring-time wiring: part i is bound to zone i and records its world position as its finish.
  void Init(LevelZone& levelZone, const std::vector<ContainerPopIt*>& containerPopIts, engine::Transform& completeDummy);

  std::vector<ContainerPopIt*> ContainerPopIts() const;
};
