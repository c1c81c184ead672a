/*
 * Keeps reusable items for two kinds of flight, each with its own template, parent and lists.
 * Awake fills both kinds up front; after that GetObjFromPool hands out an idle item or makes a new
 * one, and ReturnToPool puts it back. An item's IsPlaying flag decides whether it is free, while
 * m_poolObj holds idle and flying items alike and m_outPool just those handed out. An item must be
 * returned with a fly type of the same kind it was taken with, or it goes under the wrong parent
 * and stays in its own kind's m_outPool.
 */
#include "effects/PoolCollectElements.h"

#include <algorithm>

#include "effects/CollectItem.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"

namespace Vantorel::Core::Effects::CollectEffect {

const engine::FieldTable<PoolCollectProtoInfo>& PoolCollectProtoInfo::Fields() {
  using T = PoolCollectProtoInfo;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_protoElement", &T::m_protoElement)
                                .Add("m_parent", &T::m_parent)
                                .Add("m_maxCount", &T::m_maxCount)
                                .Add("m_startCount", &T::m_startCount);
  return table;
}

const engine::FieldTable<PoolCollectElements>& PoolCollectElements::Fields() {
  using T = PoolCollectElements;
  static const auto table =
      engine::FieldTable<T>().Add("m_protoUiInfo", &T::m_protoUiInfo).Add("m_protoWorldInfo", &T::m_protoWorldInfo);
  return table;
}

void PoolCollectElements::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void PoolCollectElements::Awake() { CreateStartElements(); }

engine::Transform& PoolCollectElements::ParentOf(PoolCollectProtoInfo& info) {
  // The fallback is stored, so a kind without a parent keeps its idle items under this object.
  if (!info.m_parent) info.m_parent = &GetTransform();
  return *info.m_parent;
}

CollectItem* PoolCollectElements::Create(PoolCollectProtoInfo& info) {
  if (info.m_protoElement.empty()) return nullptr;
  const auto* source = engine::Resources::Load<engine::ObjectTemplate>(info.m_protoElement);
  engine::GameObject* object = source ? source->Instantiate(&ParentOf(info)) : nullptr;
  CollectItem* item = object ? object->GetComponent<CollectItem>() : nullptr;
  if (!item) {
    // The template was instantiated but has no CollectItem, so the useless copy is removed.
    if (object) engine::GameObject::Destroy(object);
    engine::Log::Warning("PoolCollectElements: no collect item template at \"" + info.m_protoElement + "\"");
    info.m_protoElement.clear();  // said once: the kind has no items from here on
    return nullptr;
  }
  // New items wait inactive. GetObjFromPool does not activate them, so that is left to its caller.
  object->SetActive(false);
  info.m_poolObj.emplace_back(item);
  return item;
}

void PoolCollectElements::CreateStartElements() {
  // The method is public and Awake calls it too; the flag keeps a second call from filling the
  // pools twice.
  if (m_started) return;
  m_started = true;
  for (PoolCollectProtoInfo* info : {&m_protoUiInfo, &m_protoWorldInfo}) {
    info->m_poolObj.reserve(static_cast<size_t>(std::max(info->m_maxCount, info->m_startCount)));
    info->m_outPool.reserve(info->m_poolObj.capacity());
    // Create clears the path when it fails, so a bad template is tried once and not m_startCount
    // times.
    for (int i = 0; i < info->m_startCount && !info->m_protoElement.empty(); ++i) Create(*info);
  }
}

CollectItem* PoolCollectElements::GetObjFromPool(CollectTypeFly kind, engine::Transform* newParent) {
  PoolCollectProtoInfo& info = InfoOf(KindOf(kind));
  // items under a camera of an unloaded scene went with it
  std::erase_if(info.m_poolObj, [](const engine::Ref<CollectItem>& item) { return !item; });
  std::erase_if(info.m_outPool, [](const engine::Ref<CollectItem>& item) { return !item; });
  CollectItem* item = nullptr;
  // Takes the first idle item in order of creation. The loop reads each candidate without a null
  // test, so dead Refs have to be erased first.
  for (const auto& candidate : info.m_poolObj)
    if (!candidate->IsPlaying) {
      item = candidate.Get();
      break;
    }
  if (!item) {
    // m_maxCount is no hard limit, it only decides when to warn. With 30 allowed and 30 flying,
    // the 31st item is still made; below the limit the pool grows silently.
    if (static_cast<int>(info.m_poolObj.size()) >= info.m_maxCount && !info.m_grewLogged) {
      engine::Log::Warning("PoolCollectElements: all " + std::to_string(info.m_poolObj.size()) +
                           " items are flying; the pool grows");
      info.m_grewLogged = true;
    }
    item = Create(info);
    if (!item) return nullptr;
  }
  if (newParent && item->GetTransform().Parent() != newParent) item->GetTransform().SetParent(newParent, false);
  info.m_outPool.emplace_back(item);
  // Must be set before the next request, or the same item would be handed out twice.
  item->IsPlaying = true;
  return item;
}

void PoolCollectElements::ReturnToPool(CollectItem& item, CollectTypeFly kind) {
  PoolCollectProtoInfo& info = InfoOf(KindOf(kind));
  item.IsPlaying = false;
  item.GetGameObject().SetActive(false);
  engine::Transform& parent = ParentOf(info);
  if (item.GetTransform().Parent() != &parent) item.GetTransform().SetParent(&parent, false);
  // Only the out list shrinks; the item stays in m_poolObj, where the next search finds it.
  std::erase_if(info.m_outPool, [&](const engine::Ref<CollectItem>& out) { return !out || out.Get() == &item; });
}

}  // namespace Vantorel::Core::Effects::CollectEffect
