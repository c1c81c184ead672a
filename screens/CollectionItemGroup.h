#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "screens/CollectionGroup.h"

// One row of the album: the cells moved into its content, in order.
class CollectionItemGroup : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> content;

  void Init(const std::vector<CollectionGroup>& items);
  void AddEmpty(engine::GameObject& object);

  static const engine::FieldTable<CollectionItemGroup>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
