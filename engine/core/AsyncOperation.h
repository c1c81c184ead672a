#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace engine {

// Progress of a scene load or unload that runs over several frames.
class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Runs at once when the operation is already done.
  void OnCompleted(std::function<void()> callback);

 private:
  friend class SceneManager;
  void SetProgress(float progress) { progress_ = progress; }
  void Complete();

  float progress_ = 0;
  bool done_ = false;
  Event<> completed_;
};

}  // namespace engine
