#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "effects/CollectItem.h"
#include "effects/CollectTypes.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "gameplay/ICollectController.h"

namespace Vantorel::Core::Effects::CollectEffect {

class CollectConfig;
class PoolCollectElements;

// Starts flights of pooled items from a source to a target. Each landing reports the share of its
// flight landed (1 at the last), a flight cut short by a destroyed source or target reports 0 per
// item. Every flight keeps its own count and callback, so a flight started while another is in
// the air never takes over the other's landings.
class CollectController : public engine::Component, public engine::di::Injectable, public ICollectController {
 public:
  engine::Ref<PoolCollectElements> m_pool;

  void ResourceFlight(CollectTypeFly typeFly, engine::Transform& from, engine::Transform& to, int itemCount,
                      const CollectConfig* config, const CollectItem::NewInfo* newInfo,
                      std::function<void(float)> onAnimProgress);
  void ResourceFlightWorldToUi(engine::Transform& from, engine::GameObject& to, int itemCount,
                               std::function<void(float)> onAnimProgress) override;

  // The last flight started: items still flying and items started.
  int AnimCount() const { return m_animCount; }
  std::int64_t StartAnimCount() const { return m_startAnimCount; }
  // Items of every flight still in the air.
  int ItemsInFlight() const { return m_itemsInFlight; }

  void Inject(engine::di::Resolver& resolver) override;

 protected:
  void Awake() override;

 private:
  struct Flight {
    std::function<void(float)> onAnimProgress;
    std::int64_t started = 0;
    int flying = 0;
  };
  static engine::Routine Progress(engine::Ref<CollectController> self, engine::Ref<CollectItem> item,
                                  std::shared_ptr<Flight> flight, CollectTypeFly typeFly);
  void Land(CollectItem* item, Flight& flight, CollectTypeFly typeFly, float progress);

  int m_animCount = 0;
  std::int64_t m_startAnimCount = 0;
  std::int64_t m_objCount = 0;
  CollectTypeFly m_currentTypeFly = CollectTypeFly::UiToUi;
  std::shared_ptr<Flight> m_lastFlight;
  int m_itemsInFlight = 0;
};

}  // namespace Vantorel::Core::Effects::CollectEffect
