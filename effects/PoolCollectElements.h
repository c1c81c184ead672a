#pragma once
#include <string>
#include <vector>

#include "effects/CollectTypes.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace Vantorel::Core::Effects::CollectEffect {

class CollectItem;

// One kind of pooled item: its template, where idle items wait, and the items made so far.
struct PoolCollectProtoInfo {
  std::string m_protoElement;  // the item template's path
  engine::Ref<engine::Transform> m_parent;
  int m_maxCount = 30;
  int m_startCount = 30;
  std::vector<engine::Ref<CollectItem>> m_poolObj;
  std::vector<engine::Ref<CollectItem>> m_outPool;
  bool m_grewLogged = false;

  static const engine::FieldTable<PoolCollectProtoInfo>& Fields();
};

// The flying items of both kinds. An item is never taken from a flight in progress: when every
// item is flying the pool grows by one (said once in the log), so no crystal is ever dropped.
class PoolCollectElements : public engine::Component {
 public:
  PoolCollectProtoInfo m_protoUiInfo;
  PoolCollectProtoInfo m_protoWorldInfo;

  // Null when the kind has no template.
  CollectItem* GetObjFromPool(CollectTypeFly kind, engine::Transform* newParent);
  void ReturnToPool(CollectItem& item, CollectTypeFly kind);
  void CreateStartElements();
  PoolCollectProtoInfo& InfoOf(CollectTypeItem kind) {
    return kind == CollectTypeItem::Ui ? m_protoUiInfo : m_protoWorldInfo;
  }

  // The authored fields, declared once: a {m_protoElement, m_parent, m_maxCount, m_startCount} each.
  static const engine::FieldTable<PoolCollectElements>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;

 private:
  static CollectTypeItem KindOf(CollectTypeFly fly) {
    return fly == CollectTypeFly::UiToUi ? CollectTypeItem::Ui : CollectTypeItem::World;
  }
  CollectItem* Create(PoolCollectProtoInfo& info);
  engine::Transform& ParentOf(PoolCollectProtoInfo& info);

  bool m_started = false;
};

}  // namespace Vantorel::Core::Effects::CollectEffect
