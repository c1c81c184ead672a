#pragma once
#include <functional>
#include <memory>

#include "ui_framework/AnimTypeEvent.h"

namespace Vantorel::Core::Ui {

// The join of one raised animation event: the callback runs exactly once, when every listener
// that announced itself with +1 has reported -1, or at once when none announced anything.
class UiAnimEventHandler : public std::enable_shared_from_this<UiAnimEventHandler> {
 public:
  // The handler lives as long as some listener still holds its playState.
  static std::shared_ptr<UiAnimEventHandler> Invoke(const AnimTypeEvent* changeButtonState, AnimType type,
                                                    std::function<void()> callback);

  void Counter(int n);
  int Count() const { return m_counter; }
  bool IsDone() const { return done_; }

 private:
  void Finish();

  int m_counter = 0;
  std::function<void()> m_callback;
  bool done_ = false;
  bool raising_ = false;
};

}  // namespace Vantorel::Core::Ui
