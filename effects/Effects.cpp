/*
 * Keeps a pool of players for each effect name and hands them out on request. PlayEffect takes a
 * player from the pool, plays it and lists it as active. Update looks for active players that have
 * finished and stops them, and their EndEffect event then brings them back inactive under this
 * object. Pools and cached templates point into the property list, so that list must not change
 * once they exist.
 */
#include "effects/Effects.h"

#include <algorithm>

#include "effects/EffectPlayer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"

namespace Vantorel::Core::Effects {

const engine::FieldTable<Effects>& Effects::Fields() {
  using T = Effects;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_effectsPath", &T::m_effectsPath)
                                .Add("m_effectsProperties", &T::m_effectsProperties);
  return table;
}

void Effects::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// If a name is listed twice, the first entry is the one used.
const EffectProperty* Effects::FindProperty(std::string_view name) const {
  for (const EffectProperty& property : m_effectsProperties)
    if (property.m_effectName == name) return &property;
  return nullptr;
}

Effects::Pool* Effects::FindPool(std::string_view name) {
  for (Pool& pool : m_createdEffects)
    if (pool.property->m_effectName == name) return &pool;
  return nullptr;
}

Effects::Pool& Effects::NewPool(const EffectProperty& property) {
  m_createdEffects.push_back(Pool{&property, {}});
  return m_createdEffects.back();
}

std::vector<EffectPlayer*> Effects::PoolOf(std::string_view name) const {
  std::vector<EffectPlayer*> players;
  for (const Pool& pool : m_createdEffects)
    if (pool.property->m_effectName == name)
      for (const auto& player : pool.players)
        if (player) players.push_back(player.Get());
  return players;
}

void Effects::WarnOnce(const std::string& name, const std::string& text) {
  // Keyed by effect name alone, so an effect with several problems logs only the first.
  if (m_warned.insert(name).second) engine::Log::Warning(text);
}

const engine::ObjectTemplate* Effects::TemplateOf(const EffectProperty& property) {
  for (const CachedTemplate& cached : m_templates)
    if (cached.property == &property) return cached.source;
  const std::string path = m_effectsPath + property.m_effectName;
  const auto* source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (!source) WarnOnce(property.m_effectName, "Effects: no effect template at \"" + path + "\"");
  // A failed load is stored as null too, so a missing template is not looked up again on every
  // play.
  m_templates.push_back({&property, source});
  return source;
}

EffectPlayer* Effects::CreatePlayer(const EffectProperty& property) {
  const engine::ObjectTemplate* source = TemplateOf(property);
  if (!source) return nullptr;
  engine::GameObject* object = source->Instantiate(&GetTransform());
  EffectPlayer* player = object ? object->GetComponent<EffectPlayer>() : nullptr;
  if (!player) {
    // Without a player nothing could ever bring the object back, so it is destroyed at once.
    if (object) engine::GameObject::Destroy(object);
    WarnOnce(property.m_effectName, "Effects: the template of \"" + property.m_effectName + "\" has no effect player");
    return nullptr;
  }
  object->SetActive(false);
  // The handlers hold a reference that turns empty with the registry, so a player that outlives it
  // can still raise its events.
  engine::Ref<Effects> self(this);
  player->EndEffect.Subscribe([self](EffectPlayer& ended) {
    if (self) self->OnEndEffect(ended);
  });
  player->DestroyEffect.Subscribe([self](EffectPlayer& destroyed) {
    if (self) self->OnDestroyEffect(destroyed);
  });
  return player;
}

void Effects::Init() {
  for (const EffectProperty& property : m_effectsProperties) {
    // Skipping names that have a pool makes a second call harmless. A player that fails to be
    // created leaves the pool smaller, and later plays fill it.
    if (!property.m_isStatic || FindPool(property.m_effectName)) continue;
    Pool& pool = NewPool(property);
    for (int i = 0; i < property.m_staticCount; ++i)
      if (EffectPlayer* player = CreatePlayer(property)) pool.players.emplace_back(player);
  }
}

// Prefers an idle player, then recycles the front one if the pool is full, and otherwise creates
// another. With m_maxCount at 2 and [A, B] both playing, a third play takes A and leaves [B, A].
EffectPlayer* Effects::GetEffectFromPool(std::string_view name) {
  if (Pool* pool = FindPool(name)) {
    // Dropped first because the search below dereferences every entry.
    std::erase_if(pool->players, [](const engine::Ref<EffectPlayer>& p) { return !p; });
    EffectPlayer* taken = nullptr;
    for (const auto& player : pool->players)
      if (!player->IsPlaying()) {
        taken = player.Get();
        break;
      }
    // The check for an empty pool guards front(), so even a maximum of 0 still gets one player.
    if (!taken && !pool->players.empty() && static_cast<int>(pool->players.size()) >= pool->property->m_maxCount)
      taken = pool->players.front().Get();
    if (!taken) {
      const EffectProperty& property = *pool->property;
      taken = CreatePlayer(property);
      if (!taken) return nullptr;
      // The pool is looked up again after the creation instead of trusting the pointer taken
      // before it.
      FindPool(property.m_effectName)->players.emplace_back(taken);
    }
    // Ends the recycled player's earlier run, so its listeners hear of that before it plays anew.
    if (taken->IsPlaying()) taken->Stop();
    return taken;
  }
  const EffectProperty* property = FindProperty(name);
  if (!property) {
    WarnOnce(std::string(name), "Effects: no effect is registered under the name \"" + std::string(name) + "\"");
    return nullptr;
  }
  EffectPlayer* player = CreatePlayer(*property);
  if (!player) return nullptr;
  NewPool(*property).players.emplace_back(player);
  return player;
}

void Effects::MoveToEnd(EffectPlayer& player) {
  for (Pool& pool : m_createdEffects) {
    auto it = std::find_if(pool.players.begin(), pool.players.end(), [&](const auto& p) { return p.Get() == &player; });
    if (it == pool.players.end()) continue;
    // Moves one entry to the back and keeps the order of the rest: [A, B, C] becomes [B, C, A] for
    // A. This is what keeps the least recently played one at the front.
    std::rotate(it, it + 1, pool.players.end());
    return;
  }
}

EffectPlayer* Effects::PlayEffect(std::string_view name, engine::Transform* parent, const glm::vec3& position,
                                  const glm::quat& rotation) {
  EffectPlayer* player = GetEffectFromPool(name);
  if (!player) return nullptr;
  player->Play(parent, position, rotation);
  m_activeEffects.emplace_back(player);
  MoveToEnd(*player);
  return player;
}

void Effects::StopAllActiveEffects() {
  // Stop leads to OnEndEffect, which erases from the active list, so the players are copied out
  // first and stopped in a second loop.
  m_ended.clear();
  for (const auto& player : m_activeEffects)
    if (player) m_ended.push_back(player.Get());
  for (EffectPlayer* player : m_ended) player->Stop();
  m_ended.clear();
}

// A player that runs out by itself raises no event, so it is found here by polling, and Stop sends
// it down the same path as a manual stop.
void Effects::Update() {
  if (m_activeEffects.empty()) return;
  m_ended.clear();
  for (const auto& player : m_activeEffects)
    if (player && !player->IsPlaying()) m_ended.push_back(player.Get());
  for (EffectPlayer* player : m_ended) player->Stop();
  m_ended.clear();
}

// The player goes back to wait in its pool, inactive, under the registry.
void Effects::OnEndEffect(EffectPlayer& player) {
  // A player being destroyed has already been dropped by OnDestroyEffect and must not be moved to
  // a new parent now.
  if (m_destroying || player.IsBeingDestroyed()) return;
  player.GetGameObject().SetActive(false);
  if (player.GetTransform().Parent() != &GetTransform()) player.GetTransform().SetParent(&GetTransform(), false);
  std::erase_if(m_activeEffects, [&](const auto& p) { return !p || p.Get() == &player; });
}

void Effects::OnDestroyEffect(EffectPlayer& player) {
  if (m_destroying) return;
  // Removed from both lists, so that neither a later play nor a stop reaches it. Entries that have
  // gone empty are cleared along the way.
  std::erase_if(m_activeEffects, [&](const auto& p) { return !p || p.Get() == &player; });
  for (Pool& pool : m_createdEffects)
    std::erase_if(pool.players, [&](const auto& p) { return !p || p.Get() == &player; });
}

// From here on both handlers return early, so players destroyed along with the registry no longer
// touch its lists.
void Effects::OnDestroy() { m_destroying = true; }

}  // namespace Vantorel::Core::Effects
