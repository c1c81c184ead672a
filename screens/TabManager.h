#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "screens/Tab.h"

// The tab strip: one tab chosen at a time, and the change told to whoever shows the tab's content.
class TabManager : public engine::Component {
 public:
  std::vector<engine::Ref<Tab>> tabs;
  engine::Event<TabType> OnTabChanged;

  void ChooseTab(TabType tabType);
  void OnTabClick(Tab& tab);

  static const engine::FieldTable<TabManager>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { m_subscriptions.clear(); }

 private:
  std::vector<engine::Subscription<Tab&>> m_subscriptions;
};
