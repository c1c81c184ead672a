#pragma once
#include <string>

namespace Vantorel::Core::Ui {

// Whether a button's action is allowed now (for an advertisement button: an ad is ready).
class IButtonStatus {
 public:
  virtual ~IButtonStatus() = default;
  virtual bool IsAllow(const std::string& key) = 0;
};

}  // namespace Vantorel::Core::Ui
