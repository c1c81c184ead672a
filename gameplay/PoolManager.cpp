/*
 * Lends out game objects from one pool per template, creating a pool on the first request if none
 * was warmed. The static calls go through the current instance, so a manager must exist before
 * they are used. Spawning records which pool an object came from, and releasing uses that record
 * to hand it back.
 */
#include "gameplay/PoolManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ObjectPool {

PoolManager::PoolManager() { instance = this; }

PoolManager::~PoolManager() {
  // An older manager that is destroyed must not clear the pointer to a newer one.
  if (instance == this) instance = nullptr;
}

void PoolManager::WarmPool(const engine::ObjectTemplate& prefab, int size, engine::Transform* parent) {
  instance->Warm(prefab, size, parent);
}

engine::GameObject* PoolManager::SpawnObject(const engine::ObjectTemplate& prefab) {
  return SpawnObject(prefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
}

engine::GameObject* PoolManager::SpawnObject(const engine::ObjectTemplate& prefab, const glm::vec3& position,
                                             const glm::quat& rotation) {
  return instance->Spawn(prefab, position, rotation);
}

void PoolManager::ReleaseObject(engine::GameObject* clone) { instance->Release(clone); }

engine::GameObject* PoolManager::InstantiateTemplate(const engine::ObjectTemplate& prefab, engine::Transform* parent) {
  return prefab.Instantiate(parent);
}

void PoolManager::Warm(const engine::ObjectTemplate& prefab, int size, engine::Transform* parent) {
  // Pools are keyed by the template's address, so an equal copy counts as another template.
  // Warming has to come before the first spawn, which creates the pool itself.
  if (templateLookup.count(&prefab))
    throw std::logic_error("Pool for prefab " + prefab.Name() + " has already been created");
  templateLookup[&prefab] =
      std::make_unique<Pool>([this, &prefab, parent] { return InstantiateTemplate(prefab, parent); }, size);
  dirty = true;
}

engine::GameObject* PoolManager::Spawn(const engine::ObjectTemplate& prefab, const glm::vec3& position,
                                       const glm::quat& rotation) {
  if (!templateLookup.count(&prefab)) Warm(prefab, 1, nullptr);
  Pool& pool = *templateLookup[&prefab];
  engine::GameObject* clone = pool.GetItem();
  // Placed before activation, so the object does not become active at its previous position.
  clone->GetTransform().SetPosition(position);
  clone->GetTransform().SetRotation(rotation);
  clone->SetActive(true);
  instanceLookup[clone] = &pool;
  dirty = true;
  return clone;
}

void PoolManager::Release(engine::GameObject* clone) {
  clone->SetActive(false);
  clone->GetTransform().SetLocalPosition(glm::vec3(0));
  auto it = instanceLookup.find(clone);
  // An unknown object has already been deactivated and moved by this point. A second release of
  // the same clone also ends here, since the first one erased its record.
  if (it == instanceLookup.end()) {
    engine::Log::Warning("No pool contains the object: " + clone->Name());
    return;
  }
  it->second->ReleaseItem(clone);
  instanceLookup.erase(it);
  dirty = true;
}

void PoolManager::StatusStep() {
  // Changes made while logging is off stay marked, so switching it on reports them at the next
  // step.
  if (!logStatus || !dirty) return;
  PrintStatus();
  dirty = false;
}

void PoolManager::PrintStatus() const {
  for (const auto& [prefab, pool] : templateLookup)
    engine::Log::Info(fmt::format("Object Pool for Prefab: {0} In Use: {1} Total {2}", prefab->Name(),
                                  pool->CountUsedItems(), pool->Count()));
}

}  // namespace ObjectPool
