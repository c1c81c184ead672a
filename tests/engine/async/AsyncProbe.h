#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine::test {

// Lives in a coroutine frame: counts how many frames were destroyed.
class FrameProbe {
 public:
  explicit FrameProbe(int* destroyed) : destroyed_(destroyed) {}
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;
  ~FrameProbe() { ++*destroyed_; }

 private:
  int* destroyed_;
};

// A journal of "<step>@<frame>" lines written by routines and tasks.
struct Journal {
  std::vector<std::string> lines;
  void Note(const std::string& step) { lines.push_back(step + "@" + std::to_string(Time::FrameCount())); }
};

// A component to own routines.
class RoutineHost : public Component {};

}  // namespace engine::test
