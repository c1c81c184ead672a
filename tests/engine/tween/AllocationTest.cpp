#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

// Counts every allocation of this test program, so the test can show that stepping running tweens
// allocates nothing.
namespace {
std::atomic<long> g_allocations{0};
}

// The replacements pair malloc with free; GCC cannot see through that pairing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace engine::test {
namespace {

class TweenAllocationTest : public TweenTest {
 protected:
  // Endless tweens of every kind, with callbacks, so that every step keeps running them.
  void StartMix(int objects) {
    for (int i = 0; i < objects; ++i) {
      Transform& t = GameObject::Create(std::string("o").append(std::to_string(i)))->GetTransform();
      Tweens::LocalMove(t, {1, 2, 3}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnUpdate([this] { ++updates; });
      Tweens::LocalRotate(t, {0, 270, 0}, 0.75f).SetLoops(-1, LoopType::Incremental);
      Tweens::ScaleAxis(t, Axis::Y, 2, 0.3f).SetLoops(-1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
      Tweens::NewSequence()
          .Append(Tweens::Scale(t, 1.5f, 0.25f))
          .AppendCallback([this] { ++marks; })
          .Append(Tweens::Scale(t, 1.0f, 0.25f))
          .SetLoops(-1)
          .OnStepComplete([this] { ++marks; });
    }
    engine.StepFrames(4);  // everything has started
  }
  static long AllocationsDuring(const std::function<void()>& work) {
    const long before = g_allocations.load();
    work();
    return g_allocations.load() - before;
  }
  long updates = 0;
  long marks = 0;
};

TEST_F(TweenAllocationTest, SteppingRunningTweensAllocatesNothing) {
  StartMix(100);
  TweenManager& manager = Tweens::Manager();
  const long allocations = AllocationsDuring([&] {
    for (int frame = 0; frame < 120; ++frame) manager.Update(1.0f / 60, 1.0f / 60);
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(updates, 100 * 120 - 1);
  EXPECT_GT(marks, 0);  // loops wrapped and callbacks ran during the measured frames
}

TEST_F(TweenAllocationTest, AFramesAllocationsDoNotGrowWithTheNumberOfTweens) {
  StartMix(2);
  const long few = AllocationsDuring([&] { engine.StepFrames(10); });
  StartMix(200);
  const long many = AllocationsDuring([&] { engine.StepFrames(10); });
  EXPECT_EQ(few, many);
}

}  // namespace
}  // namespace engine::test
