/*
 * Runs one part of the toy from its start place to its zone and on to popping. The Init overloads
 * supply its pieces, neighbours and zone; SetFinishPosition then moves it into place, marks it
 * used and turns its pieces to popping. Most other calls fan out to the pieces, while
 * GetIdUseNearestPartsPopIt follows neighbour links to collect the used parts joined to this one.
 */
#include "gameplay/ContainerPopIt.h"

#include <algorithm>

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/PopItController.h"
#include "gameplay/PopItItem.h"

namespace {
// The list is taken by value, so the routine keeps its own copy across the waits. A piece may
// vanish meanwhile, hence the test at each turn; its interval is still waited out.
engine::Routine StartPiecesInTurn(std::vector<engine::Ref<PopItController>> pieces, double interval) {
  for (const auto& piece : pieces) {
    if (piece) piece->PopItems();
    co_await engine::WaitSeconds(interval);
  }
}

engine::ObjectHandle IdOf(const ContainerPopIt& part) { return part.GetGameObject().Handle(); }
}  // namespace

// Position is kept in world space, but rotation and scale are local to the parent.
void ContainerPopIt::Awake() {
  engine::Transform& transform = GetTransform();
  m_startPosition = transform.Position();
  m_startRotation = transform.LocalEulerAngles();
  m_startScale = transform.LocalScale();
}

void ContainerPopIt::Init(const std::vector<PopItController*>& popItControllers) {
  m_popItControllers.assign(popItControllers.begin(), popItControllers.end());
}

void ContainerPopIt::Init(const std::vector<ContainerPopIt*>& containerPopIts) {
  m_nearestPopIts.assign(containerPopIts.begin(), containerPopIts.end());
}

// The part must already stand in its finished place here, because its current world position is
// what SetFinishPosition later restores.
void ContainerPopIt::Init(ContainerZone& containerZone) {
  m_containerZone = &containerZone;
  m_finishPosition = GetTransform().Position();
}

void ContainerPopIt::SetStartTransform(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
  m_startPosition = position;
  m_startRotation = rotation;
  m_startScale = scale;
}

// Leaves out null references, so callers can use every returned pointer without a test.
std::vector<PopItController*> ContainerPopIt::PopItControllers() const {
  std::vector<PopItController*> pieces;
  for (const auto& piece : m_popItControllers)
    if (piece) pieces.push_back(piece.Get());
  return pieces;
}

std::vector<ContainerPopIt*> ContainerPopIt::NearestPopIts() const {
  std::vector<ContainerPopIt*> parts;
  for (const auto& part : m_nearestPopIts)
    if (part) parts.push_back(part.Get());
  return parts;
}

void ContainerPopIt::Select() {
  if (m_containerZone) m_containerZone->SetColorSelectSpriteRenderer();
}

void ContainerPopIt::DeSelect() {
  if (m_containerZone) m_containerZone->SetColorDeSelectSpriteRenderer();
}

// The part's own colliders and its zone's are switched in opposition: here the zone's goes on and
// the pieces' go off, and HideZoneCollider reverses both.
void ContainerPopIt::ShowZoneCollider() {
  EnableMeshCollider(false);
  if (m_containerZone) m_containerZone->ShowCollider();
}

void ContainerPopIt::HideZoneCollider() {
  EnableMeshCollider(true);
  if (m_containerZone) m_containerZone->HideCollider();
}

void ContainerPopIt::EnableMeshCollider(bool isEnable) {
  for (PopItController* piece : PopItControllers()) piece->EnableMeshCollider(isEnable);
}

void ContainerPopIt::ShowPop() {
  for (PopItController* piece : PopItControllers()) {
    piece->ShowPop();
    piece->EnableMeshCollider(false);
  }
}

void ContainerPopIt::SetFinishPosition() {
  GetTransform().SetPosition(m_finishPosition);
  GetTransform().SetLocalScale(glm::vec3(1));
  if (m_containerZone) m_containerZone->HideItem();
  m_isUse = true;
  EnableMeshCollider(false);
  ShowPop();
}

engine::RoutineHandle ContainerPopIt::PopItems() {
  return engine::StartRoutine(*this, StartPiecesInTurn(m_popItControllers, kPopInterval));
}

// A part with no pieces left counts as fully popped, since all_of is true for an empty list.
bool ContainerPopIt::IsAllPopItItems() const {
  const std::vector<PopItController*> pieces = PopItControllers();
  return std::all_of(pieces.begin(), pieces.end(), [](const PopItController* piece) { return piece->IsAllPopItItems(); });
}

std::vector<PopItItem*> ContainerPopIt::GetPopItItems() const {
  std::vector<PopItItem*> items;
  for (PopItController* piece : PopItControllers()) {
    const std::vector<PopItItem*> own = piece->GetPopItItems();
    items.insert(items.end(), own.begin(), own.end());
  }
  return items;
}

void ContainerPopIt::InitSound(const std::shared_ptr<const engine::AudioClip>& sound) {
  for (PopItController* piece : PopItControllers()) piece->InitSound(sound);
}

std::vector<engine::ObjectHandle> ContainerPopIt::GetIdNearestPartsPopIt() const {
  std::vector<engine::ObjectHandle> ids;
  for (ContainerPopIt* part : NearestPopIts()) ids.push_back(IdOf(*part));
  return ids;
}

bool ContainerPopIt::Contains(const PartMap& map, engine::ObjectHandle id) {
  return std::any_of(map.begin(), map.end(), [id](const auto& entry) { return entry.first == id; });
}

// m_isNearest marks a part as visited, which ends the recursion when neighbours point at each
// other. The mark outlasts the call, so asking again while it is set gives an empty list. The
// result can include the starting part: for a chain A-B-C, all used and linked both ways, a call
// on A gives B, A, C.
ContainerPopIt::PartMap ContainerPopIt::GetIdUseNearestPartsPopIt() {
  PartMap found;
  if (m_isNearest) return found;
  m_isNearest = true;
  for (ContainerPopIt* part : NearestPopIts())
    if (!Contains(found, IdOf(*part)) && part->IsUse()) found.emplace_back(IdOf(*part), part);
  PartMap further;
  // Only used neighbours are followed, so an unused part cuts off whatever lies behind it.
  for (const auto& [id, part] : PartMap(found)) {
    for (const auto& entry : part->GetIdUseNearestPartsPopIt())
      if (!Contains(further, entry.first)) further.push_back(entry);
  }
  for (const auto& entry : further)
    if (!Contains(found, entry.first)) found.push_back(entry);
  return found;
}
