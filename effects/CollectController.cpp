/*
 * Sends pooled items from a source to a target and tells the caller as they land. ResourceFlight
 * takes the items from the pool, gives each its flight data and starts one Progress routine per
 * item. The routine waits out the start delay, moves the item every frame and ends in Land, which
 * returns it to the pool and calls back. The routines of one launch share a Flight, which stays
 * alive until the last of them lets go of it.
 */
#include "effects/CollectController.h"

#include "effects/PoolCollectElements.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Resolver.h"
#include "engine/physics/Camera.h"

namespace Vantorel::Core::Effects::CollectEffect {

void CollectController::Inject(engine::di::Resolver& resolver) {
  // Both this and Awake fill only an empty reference, so an authored pool wins over the
  // container's and over one on the same object.
  if (!m_pool) m_pool = resolver.TryResolve<PoolCollectElements>();
}

void CollectController::Awake() {
  if (!m_pool) m_pool = GetGameObject().GetComponent<PoolCollectElements>();
}

void CollectController::ResourceFlightWorldToUi(engine::Transform& from, engine::GameObject& to, int itemCount,
                                                std::function<void(float)> onAnimProgress) {
  ResourceFlight(CollectTypeFly::WorldToUi, from, to.GetTransform(), itemCount, nullptr, nullptr,
                 std::move(onAnimProgress));
}

void CollectController::ResourceFlight(CollectTypeFly typeFly, engine::Transform& from, engine::Transform& to,
                                       int itemCount, const CollectConfig* config, const CollectItem::NewInfo* newInfo,
                                       std::function<void(float)> onAnimProgress) {
  auto flight = std::make_shared<Flight>();
  flight->onAnimProgress = std::move(onAnimProgress);
  flight->started = itemCount;
  m_lastFlight = flight;
  m_objCount = itemCount;
  m_currentTypeFly = typeFly;
  m_animCount = 0;
  m_startAnimCount = itemCount;
  PoolCollectElements* pool = m_pool.Get();
  // Nothing takes off here, so the callback is never called for an empty flight or without a pool.
  if (itemCount <= 0 || !pool) return;
  engine::Camera* camera = engine::Camera::Main();
  // Items bound for the screen hang under the camera, because SetState writes their positions as
  // local ones in camera space.
  engine::Transform* parent = typeFly == CollectTypeFly::WorldToUi && camera ? &camera->GetTransform() : nullptr;
  for (int i = 0; i < itemCount; ++i) {
    CollectItem* item = pool->GetObjFromPool(typeFly, parent);
    if (!item) {
      engine::Log::Warning("CollectController: no item to fly");
      break;
    }
    item->SetInfo(typeFly, from, to, config, newInfo);
    ++flight->flying;
    ++m_animCount;
    ++m_itemsInFlight;
    engine::StartRoutine(*this, Progress(engine::Ref<CollectController>(this), engine::Ref<CollectItem>(item), flight, typeFly));
  }
}

// The counts drop and the item goes back before the callback runs, so a callback that starts a new
// flight can already reuse this item.
void CollectController::Land(CollectItem* item, Flight& flight, CollectTypeFly typeFly, float progress) {
  --flight.flying;
  --m_animCount;
  --m_itemsInFlight;
  if (item)
    if (PoolCollectElements* pool = m_pool.Get()) pool->ReturnToPool(*item, typeFly);
  if (flight.onAnimProgress) flight.onAnimProgress(progress);
}

// An item that went away with its scene (the camera it flew under was unloaded) ends its flight
// as a destroyed target does: the caller still hears of it, once.
engine::Routine CollectController::Progress(engine::Ref<CollectController> self, engine::Ref<CollectItem> item,
                                            std::shared_ptr<Flight> flight, CollectTypeFly typeFly) {
  if (item && item->DelayStartTime() > 0) co_await engine::WaitSeconds(item->DelayStartTime());
  if (!self) co_return;
  if (!item) co_return self->Land(nullptr, *flight, typeFly, 0);
  // Placed at its start before it is activated, so it does not show up where its last flight
  // ended.
  item->SetState(0);
  item->GetGameObject().SetActive(true);
  float elapsed = 0;
  // A zero duration skips the loop and lands at once, which also keeps the division below from
  // ever dividing by zero.
  while (elapsed < item->DelayTime()) {
    const bool targetGone = !item->IsTargetAlive(), sourceGone = !item->IsSourceAlive();
    if (targetGone || sourceGone) {
      engine::Log::Warning(targetGone ? " endObject Was destroyed in animation" : " fromObject Was destroyed in animation");
      co_return self->Land(item.Get(), *flight, typeFly, 0);
    }
    item->SetState(elapsed / item->DelayTime());
    elapsed += engine::Time::DeltaTime();
    co_await engine::NextFrame();
    if (!self) co_return;
    if (!item) co_return self->Land(nullptr, *flight, typeFly, 0);
  }
  item->SetState(1);
  // The count still includes this item, hence the minus one. With 4 started, the landings report
  // 0.25, 0.5, 0.75 and 1. If the pool gave only 3 of 5, they report 0.6, 0.8 and 1.
  self->Land(item.Get(), *flight, typeFly,
             1.0f - static_cast<float>(flight->flying - 1) / static_cast<float>(flight->started));
  co_await engine::NextFrame();
}

}  // namespace Vantorel::Core::Effects::CollectEffect
