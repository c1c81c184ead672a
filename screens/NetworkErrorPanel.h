#pragma once
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/OverlayPanel.h"

// "No connection": the retry button asks the network check again and closes the panel once the
// connection is back; the cross closes it at any time.
class NetworkErrorPanel : public OverlayPanel {
 public:
  engine::Ref<engine::ui::Text> message;
  std::string stillOfflineText = "Still no connection. Check your network and try again.";

  void Retry();
  void Close();
  bool IsChecking() const { return m_checking; }

  static void RegisterOperations();
  static const engine::FieldTable<NetworkErrorPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnDestroy() override { m_cancel.Cancel(); }

 private:
  engine::Task<> RetryAsync(engine::CancellationToken token);
  engine::CancellationTokenSource m_cancel;
  bool m_checking = false;
};
