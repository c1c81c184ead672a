#pragma once
#include "core/BaseManager.h"
#include "engine/core/Event.h"

namespace Vantorel::Core {

class ManagersConfig;

// The root manager: sets the frame rate, listens for low memory and initialises the other managers.
class AppManager : public BaseManager {
 public:
  static constexpr int Target_Fps = 60;
  ManagersConfig* managersConfig = nullptr;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  void Init() override;
  void ApplicationOnLowMemory();

 private:
  engine::Subscription<> m_lowMemory;  // kept for the whole run
};

}  // namespace Vantorel::Core
