/*
 * Keeps the registered bubbles of one toy piece, forwards sound and show calls to them, and pops
 * them one after another in a routine. Bubbles are held by reference and skipped once gone.
 */
#include "gameplay/PopItController.h"

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "gameplay/PopItItem.h"

namespace {
// The list is taken by value, so the routine keeps its own copy across the waits and later
// registrations do not affect it.
engine::Routine PopInTurn(std::vector<engine::Ref<PopItItem>> items, double interval) {
  for (const auto& item : items) {
    // Checked on each turn, as a bubble can disappear during the waits.
    if (item) item->Pop();
    co_await engine::WaitSeconds(interval);
  }
}
}  // namespace

void PopItController::Awake() { m_meshCollider = GetGameObject().GetComponent<engine::MeshCollider>(); }

void PopItController::Init(PopItItem& popItItem) { m_listPopItItems.emplace_back(&popItItem); }

void PopItController::InitSound(const std::shared_ptr<const engine::AudioClip>& sound) {
  for (PopItItem* item : GetPopItItems()) item->InitSound(sound);
}

bool PopItController::IsAllPopItItems() const {
  size_t popped = 0;
  for (PopItItem* item : GetPopItItems())
    if (item->IsUse()) ++popped;
  // Without registered bubbles this is true, as 0 >= 0.
  return popped >= m_listPopItItems.size();
}

std::vector<PopItItem*> PopItController::GetPopItItems() const {
  std::vector<PopItItem*> items;
  for (const auto& item : m_listPopItItems)
    if (item) items.push_back(item.Get());
  return items;
}

void PopItController::ShowPop() {
  for (PopItItem* item : GetPopItItems()) item->Show();
}

void PopItController::Select() { EnableMeshCollider(false); }

void PopItController::DeSelect() { EnableMeshCollider(true); }

void PopItController::EnableMeshCollider(bool isEnable) {
  if (m_meshCollider) m_meshCollider->SetEnabled(isEnable);
}

engine::RoutineHandle PopItController::PopItems() {
  return engine::StartRoutine(*this, PopInTurn(m_listPopItItems, kPopInterval));
}
