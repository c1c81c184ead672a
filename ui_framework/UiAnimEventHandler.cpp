#include "ui_framework/UiAnimEventHandler.h"

namespace Vantorel::Core::Ui {

std::shared_ptr<UiAnimEventHandler> UiAnimEventHandler::Invoke(const AnimTypeEvent* changeButtonState, AnimType type,
                                                               std::function<void()> callback) {
  auto handler = std::make_shared<UiAnimEventHandler>();
  handler->m_callback = std::move(callback);
  // a listener that starts and ends at once must not end the join while later listeners have
  // not been told yet
  handler->raising_ = true;
  if (changeButtonState) changeButtonState->Invoke(type, [handler](int n) { handler->Counter(n); });
  handler->raising_ = false;
  if (!handler->done_ && handler->m_counter == 0) handler->Finish();
  return handler;
}

void UiAnimEventHandler::Counter(int n) {
  m_counter += n;
  if (m_counter == 0 && !raising_) Finish();
}

void UiAnimEventHandler::Finish() {
  if (done_) return;
  done_ = true;
  std::function<void()> callback = std::move(m_callback);
  if (callback) callback();
}

}  // namespace Vantorel::Core::Ui
