/*
 * Serves blocks from free lists, one for each 32-byte step up to 512 bytes, and leaves size zero
 * and larger requests to the global operator new. An empty list is refilled by cutting up a chunk
 * of 64 blocks. Free finds the list from the size alone, so it must be given the size that
 * Allocate got.
 */
#include "engine/tween/TweenPool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kStep = 32;  // a multiple of the strictest alignment new gives
constexpr std::size_t kLargest = 512;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kBlocksPerChunk = 64;

// Written into the unused block itself, so a list needs no memory of its own.
struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  std::vector<std::unique_ptr<std::byte[]>> chunks;

  void Grow(std::size_t sizeClass) {
    const std::size_t blockSize = (sizeClass + 1) * kStep;
    chunks.push_back(std::make_unique<std::byte[]>(blockSize * kBlocksPerChunk));
    std::byte* base = chunks.back().get();
    // Goes from last to first, so the list hands blocks out in ascending address order.
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
      auto* block = new (base + i * blockSize) FreeBlock{free[sizeClass]};
      free[sizeClass] = block;
    }
  }
};

// Never destroyed: a tween dropped during shutdown still finds its pool.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

// Rounds up: 32 gives class 0, 33 gives 64 / 32 - 1 = 1, 512 gives 15. Size 0 would wrap around,
// so callers sort it out first.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* TweenPool::Allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  Pool& pool = ThePool();
  const std::size_t sizeClass = ClassOf(size);
  if (!pool.free[sizeClass]) pool.Grow(sizeClass);
  FreeBlock* block = pool.free[sizeClass];
  pool.free[sizeClass] = block->next;
  return block;
}

void TweenPool::Free(void* block, std::size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const std::size_t sizeClass = ClassOf(size);
  pool.free[sizeClass] = new (block) FreeBlock{pool.free[sizeClass]};
}

}  // namespace engine
