/*
 * Declares the manager that keeps pools of game objects and a shared entry point to it. Templates
 * lead to owned pools, and objects on loan lead back to the pool that must receive them.
 */
#pragma once
#include <map>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "gameplay/ObjectPool.h"

namespace ObjectPool {

// One pool per object template; every lent instance maps back to its pool. The static face forwards
// to the manager constructed last.
class PoolManager {
 public:
  using Pool = ObjectPool<engine::GameObject*>;

  PoolManager();
  ~PoolManager();
  // A copy could not share ownership of the pools, nor would it register itself as the instance.
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

  static void WarmPool(const engine::ObjectTemplate& prefab, int size, engine::Transform* parent);
  static engine::GameObject* SpawnObject(const engine::ObjectTemplate& prefab);
  static engine::GameObject* SpawnObject(const engine::ObjectTemplate& prefab, const glm::vec3& position,
                                         const glm::quat& rotation);
  static void ReleaseObject(engine::GameObject* clone);
  static PoolManager* Instance() { return instance; }

  engine::GameObject* InstantiateTemplate(const engine::ObjectTemplate& prefab, engine::Transform* parent);
  void PrintStatus() const;
  void StatusStep();  // for the owner to call every frame

  // May be switched at run time; StatusStep reads it on each call.
  bool logStatus = false;

 private:
  void Warm(const engine::ObjectTemplate& prefab, int size, engine::Transform* parent);
  engine::GameObject* Spawn(const engine::ObjectTemplate& prefab, const glm::vec3& position, const glm::quat& rotation);
  void Release(engine::GameObject* clone);

  static inline PoolManager* instance = nullptr;
  // Owns the pools, but only points to the templates.
  std::map<const engine::ObjectTemplate*, std::unique_ptr<Pool>> templateLookup;
  // Holds just the objects on loan: Spawn adds an entry and Release removes it. The pool pointers
  // are borrowed from templateLookup.
  std::map<engine::GameObject*, Pool*> instanceLookup;
  // Set by warming, spawning and releasing, so an unchanged state is not logged again.
  bool dirty = false;
};

}  // namespace ObjectPool
