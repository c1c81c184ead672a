/*
 * Player clicks and ChooseTab both end in OnTabClick, which updates the tabs before it raises
 * OnTabChanged, so listeners find the strip already settled.
 */
#include "screens/TabManager.h"

#include "engine/core/Log.h"

const engine::FieldTable<TabManager>& TabManager::Fields() {
  static const auto table = engine::FieldTable<TabManager>().Add("tabs", &TabManager::tabs);
  return table;
}

void TabManager::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void TabManager::OnEnable() {
  // Clearing first keeps a repeated enable from doubling the subscriptions and the events per
  // click.
  m_subscriptions.clear();
  for (const engine::Ref<Tab>& tab : tabs)
    if (Tab* t = tab.Get()) m_subscriptions.emplace_back(t->OnClick, [this](Tab& clicked) { OnTabClick(clicked); });
}

void TabManager::OnTabClick(Tab& tab) {
  for (const engine::Ref<Tab>& each : tabs)
    if (Tab* t = each.Get()) t->SetState(t == &tab);
  OnTabChanged.Raise(tab.GetTabType());
}

void TabManager::ChooseTab(TabType tabType) {
  // The first tab of the type wins, and choosing the current one raises OnTabChanged again.
  for (const engine::Ref<Tab>& each : tabs)
    if (Tab* t = each.Get(); t && t->GetTabType() == tabType) return OnTabClick(*t);
  engine::Log::Error(std::string("No availbale tab with type ") + engine::EnumNames<TabType>::names[static_cast<int>(tabType)]);
}
