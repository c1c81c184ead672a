#pragma once
#include <cstdint>

namespace engine {

// Names one started routine of the current engine; empty when nothing was started. Ids are never
// reused, so a handle to a finished routine stays finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t Id() const { return id_; }
  bool IsRunning() const;
  // Stops the routine now (its frame is destroyed); nothing happens when it is not running.
  void Stop() const;
  void Reset() { id_ = 0; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
