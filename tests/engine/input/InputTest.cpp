/*
 * Checks that injected pointer and key events are queued and take effect when the engine steps,
 * with at most one press or release per button or key in a frame. The tests inject through
 * InputService and read back through the static Input calls, which reflect the fixture's engine.
 * Pointer sequences are written as tables of frames that Play() runs: inject, step once, compare.
 * The later tests cover keys and fingers with different ids. Order matters throughout, because a
 * reading describes the last completed step and not the events injected since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"

namespace engine::test {
namespace {

enum class Act { Down, Move, Up };
struct PointerEvent {
  Act act;
  glm::vec2 position;
  // Scripts that leave this out act as one single pointer; the finger tests set it to tell fingers
  // apart.
  std::int64_t id = 0;
};
// What the primary pointer reads in one frame, after the events before it were injected.
struct PointerFrame {
  // May be empty: the frame is still stepped, which shows what carries over or was held back from
  // earlier frames.
  std::vector<PointerEvent> before;
  // down and up are edges that last one frame, while held is the state: a press reads down and
  // held together, a release reads up without held.
  bool down, held, up;
  glm::vec2 position;
};
struct PointerScript {
  const char* name;
  std::vector<PointerFrame> frames;
};

// Each test gets a fresh engine, so no pointer or key state leaks from one test to another. input
// refers to a service of that engine and therefore has to be declared after it.
class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  InputService& input = engine.Service<InputService>();

  void Inject(const PointerEvent& e) {
    switch (e.act) {
      case Act::Down: input.PointerDown(e.position, e.id); break;
      case Act::Move: input.PointerMove(e.position, e.id); break;
      case Act::Up: input.PointerUp(e.position, e.id); break;
    }
  }
  // Steps exactly once per PointerFrame, after all its events are in. The trace adds script name
  // and frame index to a failure, since the same four checks run for every row.
  void Play(const PointerScript& script) {
    for (size_t f = 0; f < script.frames.size(); ++f) {
      SCOPED_TRACE(testing::Message() << script.name << ", frame " << f);
      const PointerFrame& frame = script.frames[f];
      for (const PointerEvent& e : frame.before) Inject(e);
      engine.Step();
      EXPECT_EQ(Input::GetMouseButtonDown(0), frame.down);
      EXPECT_EQ(Input::GetMouseButton(0), frame.held);
      EXPECT_EQ(Input::GetMouseButtonUp(0), frame.up);
      EXPECT_EQ(Input::MousePosition(), frame.position);
    }
  }
};

// An event that would cause a second change in a frame waits for the next one, together with
// everything behind it. For Down {1,1}, Move {2,2}, Up {3,3}, Move {9,9} injected at once, the
// frames read {2,2} pressed, {3,3} released, then {9,9}: the last move may not overtake the
// release, or the release would be reported at the wrong place.
TEST_F(InputTest, PrimaryPointerChangesAtMostOncePerFrame) {
  const PointerScript scripts[] = {
      {"press, drag, release over frames",
       {{{{Act::Down, {10, 20}}}, true, true, false, {10, 20}},
        {{}, false, true, false, {10, 20}},
        {{{Act::Move, {30, 40}}, {Act::Move, {35, 45}}}, false, true, false, {35, 45}},
        {{{Act::Up, {50, 60}}}, false, false, true, {50, 60}},
        {{}, false, false, false, {50, 60}}}},
      {"tap inside one frame is held for a frame",
       {{{{Act::Down, {5, 5}}, {Act::Up, {6, 6}}}, true, true, false, {5, 5}},
        {{}, false, false, true, {6, 6}},
        {{}, false, false, false, {6, 6}}}},
      {"move before the release keeps its place",
       {{{{Act::Down, {1, 1}}, {Act::Move, {2, 2}}, {Act::Up, {3, 3}}, {Act::Move, {9, 9}}}, true, true, false, {2, 2}},
        {{}, false, false, true, {3, 3}},
        {{}, false, false, false, {9, 9}}}},
      {"press, release, press again: one change per frame",
       {{{{Act::Down, {1, 1}}, {Act::Up, {1, 1}}, {Act::Down, {2, 2}}}, true, true, false, {1, 1}},
        {{}, false, false, true, {1, 1}},
        {{}, true, true, false, {2, 2}},
        {{}, false, true, false, {2, 2}}}},
      {"hovering moves the position only",
       {{{{Act::Move, {7, 8}}}, false, false, false, {7, 8}}, {{{Act::Up, {9, 9}}}, false, false, false, {7, 8}}}},
      {"second press of a held pointer is a move",
       {{{{Act::Down, {1, 1}}}, true, true, false, {1, 1}}, {{{Act::Down, {4, 4}}}, false, true, false, {4, 4}}}},
  };
  for (const PointerScript& script : scripts) {
    Play(script);
    // Some scripts end with the button held, and a press would then count as a move in the next
    // script. The first of the two steps consumes this release, the second clears its up edge.
    // Where the pointer is up already, the release has no effect.
    input.PointerUp({0, 0});  // leave the pointer up for the next script
    engine.StepFrames(2);
  }
}

TEST_F(InputTest, EventsTakeEffectOnlyAtTheNextInputStep) {
  input.PointerDown({3, 4});
  // No step has run yet, so the press is still waiting in the queue and the button reads as up.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(input.PendingEvents(), 1u);

  // a component that injects during its update: the frame it runs in does not see it
  struct Injecting : Component {
    bool sawDownThisFrame = true;
    void Update() override {
      sawDownThisFrame = Input::GetMouseButtonDown(0);
      // The guard limits the release to a frame in which the button is held. In the second step
      // the button already reads as up, so no further release is queued.
      if (Input::GetMouseButton(0)) Input::Injector().PointerUp({8, 8});
    }
  };
  auto* injecting = GameObject::Create("injecting")->AddComponent<Injecting>();
  engine.Step();
  EXPECT_TRUE(injecting->sawDownThisFrame);
  EXPECT_TRUE(Input::GetMouseButton(0)) << "released during the update, still held until the next frame";
  // Applies the release queued during the previous step's update.
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary button exists";
}

// Holding back works per key. S is pressed and released before the first step, so its release
// moves to the second, while Escape's press still lands in the first. None and the out-of-range
// value 250 are dropped without disturbing the valid keys around them.
TEST_F(InputTest, KeysChangeOncePerFrameEachAndIgnoreRepeats) {
  input.KeyDown(KeyCode::S);
  input.KeyDown(KeyCode::Escape);
  input.KeyUp(KeyCode::S);
  input.KeyDown(KeyCode::None);
  input.KeyDown(static_cast<KeyCode>(250));
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "other keys are not held back";
  EXPECT_TRUE(Input::GetKey(KeyCode::S));
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(250)));
  input.KeyDown(KeyCode::Escape);  // auto-repeat while held
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
  EXPECT_FALSE(Input::GetKey(KeyCode::S));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  input.KeyUp(KeyCode::Escape);
  // The first release gives the up edge in the next step. The duplicate must neither add an edge
  // in the step after it nor stay in the queue.
  input.KeyUp(KeyCode::Escape);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  engine.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape)) << "a release of a key that is up changes nothing";
  EXPECT_EQ(input.PendingEvents(), 0u);
}

// Finger 2 lands while finger 1 is down and is ignored for its whole life: its moves and its
// release have no effect even after finger 1 has lifted. Finger 3 is a new press with no finger
// tracked, so it becomes the pointer.
TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerExists) {
  Input::SetMultiTouchEnabled(false);
  const PointerScript script{
      "second finger",
      {{{{Act::Down, {10, 10}, 1}}, true, true, false, {10, 10}},
       {{{Act::Down, {90, 90}, 2}, {Act::Move, {80, 80}, 2}}, false, true, false, {10, 10}},
       {{{Act::Up, {11, 11}, 1}}, false, false, true, {11, 11}},
       {{{Act::Move, {70, 70}, 2}}, false, false, false, {11, 11}},
       {{{Act::Up, {70, 70}, 2}}, false, false, false, {11, 11}},
       {{{Act::Down, {40, 40}, 3}}, true, true, false, {40, 40}}}};
  Play(script);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].fingerId, 3);
}

// The list keeps the fingers in the order they landed, and an ended touch stays in it for the
// frame of its release. That is why index 0 is still finger 1 when it reads Ended, and finger 2
// one step later.
TEST_F(InputTest, WithMultiTouchOnEveryFingerIsListedButTheFirstDrives) {
  ASSERT_TRUE(Input::MultiTouchEnabled());
  input.PointerDown({10, 10}, 1);
  // A step between the two presses puts finger 1 past its Began frame, so the next step shows it
  // Stationary beside a new finger.
  engine.Step();
  input.PointerDown({90, 90}, 2);
  engine.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);
  input.PointerMove({85, 85}, 2);
  input.PointerUp({12, 12}, 1);
  engine.Step();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(12, 12)) << "the second finger never moved the pointer";
  engine.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].fingerId, 2);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "a finger left over does not take the pointer mid-gesture";
}

// Both events arrive before the same step, yet that frame reports finger 1's release alone. Finger
// 2's press follows one frame later at {5,5}, so game code sees a complete release before the new
// press.
TEST_F(InputTest, ANewFingerTakesThePointerOnlyAfterTheReleaseFrame) {
  input.PointerDown({1, 1}, 1);
  engine.Step();
  input.PointerUp({1, 1}, 1);
  input.PointerDown({5, 5}, 2);
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(5, 5));
}

}  // namespace
}  // namespace engine::test
