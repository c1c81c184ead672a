#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "gameplay/ContainerZone.h"

namespace engine {
class AudioClip;
}
class PopItController;
class PopItItem;

// One part of the toy: the player drags it from its tray place into its own zone on the frame.
// It knows its pieces, its zone, where it started and where it belongs, and the parts it touches
// in the finished toy.
class ContainerPopIt : public engine::Component {
 public:
  // Parts keyed by the identity of their object, in the order they were found.
  using PartMap = std::vector<std::pair<engine::ObjectHandle, ContainerPopIt*>>;

  static constexpr double kPopInterval = 0.05;

  // Authoring-time wiring.
  void Init(const std::vector<PopItController*>& popItControllers);
  void Init(const std::vector<ContainerPopIt*>& containerPopIts);
  // Stores the zone and records the current world position as the finish position.
  void Init(ContainerZone& containerZone);
  void SetStartTransform(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale);

  glm::vec3 StartPosition() const { return m_startPosition; }
  glm::vec3 StartRotation() const { return m_startRotation; }
  glm::vec3 StartScale() const { return m_startScale; }
  glm::vec3 FinishPosition() const { return m_finishPosition; }
  bool IsUse() const { return m_isUse; }
  bool IsNearest() const { return m_isNearest; }
  void SetIsNearest(bool isNearest) { m_isNearest = isNearest; }
  ContainerZone* Zone() const { return m_containerZone.Get(); }
  std::vector<PopItController*> PopItControllers() const;
  std::vector<ContainerPopIt*> NearestPopIts() const;

  void Select();    // the zone shows its selection material
  void DeSelect();  // the zone shows its normal material
  void ShowZoneCollider();  // pieces off, the zone's drop colliders on
  void HideZoneCollider();  // pieces on, the zone's drop colliders off
  void EnableMeshCollider(bool isEnable);
  void SetUsePopIt() { m_isUse = true; }
  void NullNearest() { m_isNearest = false; }
  void ShowPop();  // bubbles on, then the piece off, for every piece
  void SetFinishPosition();
  // Starts each piece's pop routine, 0.05 s apart.
  engine::RoutineHandle PopItems();
  bool IsAllPopItItems() const;
  std::vector<PopItItem*> GetPopItItems() const;
  void InitSound(const std::shared_ptr<const engine::AudioClip>& sound);
  std::vector<engine::ObjectHandle> GetIdNearestPartsPopIt() const;
  // Depth-first walk over placed parts reachable through the neighbour lists, marking each part
  // it visits; a marked part answers empty.
  PartMap GetIdUseNearestPartsPopIt();

  static bool Contains(const PartMap& map, engine::ObjectHandle id);

 protected:
  void Awake() override;

 private:
  engine::Ref<ContainerZone> m_containerZone;
  std::vector<engine::Ref<PopItController>> m_popItControllers;
  glm::vec3 m_finishPosition{0};
  std::vector<engine::Ref<ContainerPopIt>> m_nearestPopIts;
  glm::vec3 m_startPosition{0};
  glm::vec3 m_startRotation{0};
  glm::vec3 m_startScale{1};
  bool m_isUse = false;
  bool m_isNearest = false;
};
