#pragma once
#include <cstddef>

namespace engine {

// Memory for tween nodes and their callbacks. Freed blocks are kept by size and handed out again,
// so once a game has run its busiest moment, starting a tween allocates nothing. Tweens are made and
// dropped on the main thread only, like every engine object.
class TweenPool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size);
};

}  // namespace engine
