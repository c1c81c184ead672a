#pragma once
#include <memory>
#include <vector>

#include "core/NetworkCheck.h"
#include "engine/core/Engine.h"

namespace Vantorel::Core {

// Drives the online tests and the waits for a connection of one engine, once per frame. The pause
// between two tests of a wait is real time.
class NetworkService : public engine::EngineService {
 public:
  static constexpr double kRetrySeconds = 1;

  explicit NetworkService(engine::Engine& engine);
  ~NetworkService() override;

  void Track(std::shared_ptr<NetworkCheck> check);
  void StartWait();
  const std::vector<std::shared_ptr<NetworkCheck>>& PendingChecks() const { return checks_; }
  size_t RunningWaits() const { return waits_.size(); }

 private:
  struct Wait {
    std::shared_ptr<NetworkCheck> check;
    engine::RealTimeHold hold;
    bool connected = false;
    double resumeAt = 0;
  };

  void Tick();
  bool Advance(Wait& wait, double now);  // true when the wait is over

  engine::Engine& engine_;
  engine::EventToken hook_;
  std::vector<std::shared_ptr<NetworkCheck>> checks_;
  std::vector<Wait> waits_;
};

}  // namespace Vantorel::Core
