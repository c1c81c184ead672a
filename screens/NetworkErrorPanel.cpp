/*
 * Runs the network check behind the retry button as a detached task and closes the panel when it
 * succeeds. m_checking keeps a second check from starting while one is out, and the cancellation
 * token ties the check to the panel, as OnDestroy cancels it.
 */
#include "screens/NetworkErrorPanel.h"

#include "core/Network.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"

const engine::FieldTable<NetworkErrorPanel>& NetworkErrorPanel::Fields() {
  using T = NetworkErrorPanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("message", &T::message)
                                .Add("stillOfflineText", &T::stillOfflineText);
  return table;
}

void NetworkErrorPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void NetworkErrorPanel::Retry() {
  // taps while a check is out are one retry
  if (m_checking || IsClosing()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  // Nobody awaits the task, so its outcome shows only through the panel: it closes, or its message
  // changes.
  RetryAsync(m_cancel.Token()).Forget();
}

engine::Task<> NetworkErrorPanel::RetryAsync(engine::CancellationToken token) {
  m_checking = true;
  const bool online = co_await Vantorel::Core::Network::IsSuccessNetwork(token);
  // Cleared before the result is looked at, so a failed check leaves the button ready for another
  // try.
  m_checking = false;
  if (online) {
    // If the cross was pressed during the check, a close is already under way and this second one
    // is ignored by the base panel.
    Close();
    co_return;
  }
  if (engine::ui::Text* text = message.Get()) text->SetText(stillOfflineText);
}

void NetworkErrorPanel::Close() { CloseWithHide(nullptr); }

void NetworkErrorPanel::RegisterOperations() {
  using engine::Operations;
  Operations::Register<NetworkErrorPanel>("Retry", [](NetworkErrorPanel& p) { p.Retry(); });
  Operations::Register<NetworkErrorPanel>("Close", [](NetworkErrorPanel& p) { p.Close(); });
}
