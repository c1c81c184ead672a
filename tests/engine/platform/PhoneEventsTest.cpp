/*
 * Pushes phone-style touch and app events through SDL's queue and checks what input, preferences,
 * audio and the frame loop make of them. SdlQueue starts SDL, and its Deliver pushes a batch and
 * drains the queue into an SdlEventTranslator. Touches then wait in InputService until
 * engine.Step, so tests step before reading the pointer, while pausing and low memory take effect
 * during delivery. ScriptedShell does the same inside the real AppShell loop, one batch a turn.
 * Where SDL cannot start, the tests skip.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/prefs/PrefsService.h"

// The events a phone sends, pushed through SDL's own queue (on the dummy video driver) and read back
// the way the window shell reads them.
namespace engine::test {
namespace {

// The positions are normalised from 0 to 1 with the origin at the top left, as SDL gives them. The
// device takes part in telling fingers apart, so tests that do not care share device 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL_Event is a union, so motion and button events have to be filled through different members.
// SDL_TOUCH_MOUSEID marks both as made from a touch. Here x and y are window points, not
// fractions.
SDL_Event TouchMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  if (type == SDL_MOUSEMOTION) {
    e.motion.type = type;
    e.motion.which = SDL_TOUCH_MOUSEID;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.type = type;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Simple(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Counts what the mixer is told; plays nothing.
class PausableAudio final : public IAudioBackend {
 public:
  // Not owned. The list belongs to the test, which reads it after the backend has been handed to
  // the audio service.
  std::vector<bool>* pauses;
  explicit PausableAudio(std::vector<bool>* log) : pauses(log) {}
  AudioVoice Play(const std::shared_ptr<const AudioClip>&, float, const SoundVoicing&) override { return {}; }
  void Stop(AudioVoice) override {}
  void SetVolume(AudioVoice, float) override {}
  bool IsPlaying(AudioVoice) const override { return false; }
  int ChannelCount() const override { return 1; }
  void SetPaused(bool paused) override { pauses->push_back(paused); }
};

class SdlQueue {
 public:
  SdlQueue() {
    // SDL reads the hint when it starts, so it has to be set before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    started_ = SDL_Init(SDL_INIT_EVENTS) == 0;
  }
  ~SdlQueue() {
    // SDL_Quit is called only after a successful start, to keep the two paired.
    if (started_) SDL_Quit();
  }
  bool Started() const { return started_; }
  // Pushes the events into SDL and hands every event SDL gives back to the translator.
  static void Deliver(SdlEventTranslator& events, std::initializer_list<SDL_Event> pushed) {
    // The loop copies each event because SDL_PushEvent takes a non-const pointer and the list's
    // elements are const. SDL copies it again into its queue.
    for (SDL_Event e : pushed) SDL_PushEvent(&e);
    SDL_Event e;
    while (SDL_PollEvent(&e)) events.Handle(e);
  }

 private:
  bool started_ = false;
};

class PhoneEventsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: SDL is up before the rest and goes
  // down last, and the translator, which is given the engine and both services, is built after
  // them.
  SdlQueue sdl;
  Engine engine;
  InputService& input = engine.Service<InputService>();
  AppLifecycle& lifecycle = engine.Service<AppLifecycle>();
  SdlEventTranslator events{engine, input, lifecycle};
  std::vector<bool> audioPauses;

  void SetUp() override {
    // Skipping in SetUp also skips the test body, so no test runs without a working queue.
    if (!sdl.Started()) GTEST_SKIP() << "SDL's event queue does not start here: " << SDL_GetError();
    // The in-memory store keeps these tests from reading or writing preference files.
    engine.AddService(std::make_unique<PrefsService>(engine, PrefsStore::InMemory()));
    engine.Service<AudioService>().SetBackend(std::make_unique<PausableAudio>(&audioPauses));
    events.SetScreen(540, 960, 1080, 1920);  // a 2x phone screen
  }
  void Deliver(std::initializer_list<SDL_Event> pushed) { SdlQueue::Deliver(events, pushed); }
};

TEST_F(PhoneEventsTest, ATapSdlAlsoReportsAsAMouseClickCountsOnce) {
  // A phone reports each touch twice: as a finger, and as a mouse event marked as coming from touch.
  Deliver({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), TouchMouse(SDL_MOUSEBUTTONDOWN, 270, 240)});
  engine.Step();
  EXPECT_TRUE(input.PointerWentDown());
  // x is 0.5 * 1080 = 540. y is flipped to a bottom-left origin: (1 - 0.25) * 1920 = 1440. The
  // mouse copy at (270, 240) points names the same pixel, so the count of touches below is what
  // shows that it was dropped.
  EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 1440));
  EXPECT_EQ(input.Touches().size(), 1u);
  Deliver({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), TouchMouse(SDL_MOUSEMOTION, 135, 480)});
  engine.Step();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(270, 960));
  Deliver({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), TouchMouse(SDL_MOUSEBUTTONUP, 135, 480)});
  engine.Step();
  EXPECT_TRUE(input.PointerWentUp());
  // PointerWentUp holds for the frame of the release. One more step shows that nothing is left
  // held or queued by the mouse copy.
  engine.Step();
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.PendingEvents(), 0u);
}

TEST_F(PhoneEventsTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  Deliver({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f)});
  engine.Step();
  // The position is kept from the engine instead of being written out, since 0.1 and 0.9 are not
  // exact floats and the later comparison is exact.
  const glm::vec2 first = input.PointerPosition();
  Deliver({Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f), Finger(SDL_FINGERMOTION, 2, 0.8f, 0.2f)});
  engine.Step();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), first) << "the second finger moved the pointer";
  Deliver({Finger(SDL_FINGERUP, 2, 0.8f, 0.2f)});
  engine.Step();
  EXPECT_TRUE(input.PointerHeld()) << "the second finger's lifting let go of the first";
  EXPECT_FALSE(input.PointerWentUp());

  Deliver({Finger(SDL_FINGERUP, 1, 0.1f, 0.9f)});
  engine.Step();
  EXPECT_TRUE(input.PointerWentUp());
  // Once the first has lifted, the next finger down is the pointer.
  Deliver({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
  engine.Step();
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 960));
}

TEST_F(PhoneEventsTest, FingersOfTwoTouchDevicesWithTheSameIdAreTwoFingers) {
  // Both fingers have id 0 and differ in device alone. Keyed by id only, the second press would be
  // taken for the first finger, and its lift would release the pointer.
  Deliver({Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, 1), Finger(SDL_FINGERDOWN, 0, 0.9f, 0.9f, 2)});
  engine.Step();
  EXPECT_EQ(input.Touches().size(), 2u);
  Deliver({Finger(SDL_FINGERUP, 0, 0.9f, 0.9f, 2)});
  engine.Step();
  EXPECT_TRUE(input.PointerHeld()) << "the other device's finger let go of the pointer";
}

// The expected pixel is (x * pixelW, (1 - y) * pixelH), so the window size has no say for fingers.
// For landscape_3x that is 0.75 * 1920 = 1440 and 0.5 * 1080 = 540.
struct ScreenCase {
  const char* name;
  int windowW, windowH, pixelW, pixelH;
  float x, y;            // normalised, origin top-left
  glm::vec2 expected;    // pixels, origin bottom-left
};
std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class TouchScreenSizeTest : public PhoneEventsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TouchScreenSizeTest, NormalisedPositionsLandOnTheSamePixelAtAnySize) {
  const ScreenCase& c = GetParam();
  // Replaces the size given in SetUp, before any event is translated with it.
  events.SetScreen(c.windowW, c.windowH, c.pixelW, c.pixelH);
  Deliver({Finger(SDL_FINGERDOWN, 1, c.x, c.y)});
  engine.Step();
  EXPECT_EQ(input.PointerPosition(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchScreenSizeTest,
                         ::testing::Values(ScreenCase{"phone", 1080, 1920, 1080, 1920, 0.5f, 0.25f, {540, 1440}},
                                           ScreenCase{"phone_2x", 540, 960, 1080, 1920, 1, 0, {1080, 1920}},
                                           ScreenCase{"tablet", 1536, 2048, 1536, 2048, 0.25f, 1, {384, 0}},
                                           ScreenCase{"landscape_3x", 640, 360, 1920, 1080, 0.75f, 0.5f, {1440, 540}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhoneEventsTest, GoingToTheBackgroundCommitsTheStoreAndHoldsTheSoundsUntilComingBack) {
  PrefsStore& store = engine.Service<PrefsService>().Store();
  store.SetInt("level", 9);
  // SDL announces leaving in two events, yet one pause is recorded. No step follows: the commit
  // has to be done by the time the events are handled, since no frame runs in the background.
  Deliver({Simple(SDL_APP_WILLENTERBACKGROUND), Simple(SDL_APP_DIDENTERBACKGROUND)});
  EXPECT_TRUE(lifecycle.IsPaused());
  EXPECT_FALSE(store.HasUncommittedChanges());
  EXPECT_EQ(audioPauses, (std::vector<bool>{true}));
  Deliver({Simple(SDL_APP_WILLENTERFOREGROUND), Simple(SDL_APP_DIDENTERFOREGROUND)});
  EXPECT_FALSE(lifecycle.IsPaused());
  EXPECT_EQ(audioPauses, (std::vector<bool>{true, false}));
}

TEST_F(PhoneEventsTest, AFingerDownWhenTheAppLeavesIsLetGoWhereItWas) {
  Deliver({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)});
  engine.Step();
  Deliver({Simple(SDL_APP_WILLENTERBACKGROUND)});
  // The platform forgets the finger; the next touch after coming back must be a fresh press.
  Deliver({Simple(SDL_APP_DIDENTERFOREGROUND)});
  engine.Step();
  // The release comes from going to the background, as no finger-up was sent, and it is reported
  // at the last known place, (540, 960).
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 960));
  // The late lift of finger 4 belongs to a finger already let go, so it must not disturb the press
  // of finger 5 that arrives in the same batch.
  Deliver({Finger(SDL_FINGERUP, 4, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f)});
  engine.Step();
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(270, 960));
}

TEST_F(PhoneEventsTest, LowMemoryReachesTheGameInTheForegroundOnly) {
  int lowMemory = 0;
  engine.LowMemoryEvent().Subscribe([&] { ++lowMemory; });
  Deliver({Simple(SDL_APP_LOWMEMORY)});
  EXPECT_EQ(lowMemory, 1);
  // The pause is handled before the warning in the same batch, so the second warning finds the app
  // in the background and the count stays at 1.
  Deliver({Simple(SDL_APP_WILLENTERBACKGROUND), Simple(SDL_APP_LOWMEMORY)});
  EXPECT_EQ(lowMemory, 1);
}

// The window loop with its events scripted per turn, on a manual clock that moves on whether or not
// a frame runs, like a phone's wall clock: 1/60 s a turn, 20 s a turn while the app is away.
class ScriptedShell final : public AppShell {
 public:
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  // Declared after the engine so that it is destroyed first; it is given references into it.
  std::unique_ptr<SdlEventTranslator> events;
  std::deque<std::vector<SDL_Event>> script;  // one entry per turn of the loop
  int framesRun = 0, turns = 0;

  ScriptedShell() {
    events = std::make_unique<SdlEventTranslator>(*engine, engine->Service<InputService>(),
                                                  engine->Service<AppLifecycle>());
  }
  bool Open(const ShellConfig&, std::string&) override { return true; }
  Engine& GetEngine() override { return *engine; }
  bool IsHeadless() const override { return true; }

 protected:
  void PumpEvents() override {
    ++turns;
    // The clock moves before this turn's events are handled, so the step depends on how the last
    // turn ended. The turn that leaves still adds 1/60 s, and the turn that comes back adds 20 s.
    engine->GetManualClock()->Advance(engine->Service<AppLifecycle>().IsPaused() ? 20.0 : 1.0 / 60.0);
    if (script.empty()) return;
    for (SDL_Event e : script.front()) SDL_PushEvent(&e);
    // The batch is taken off before its events are handled. An empty batch is a turn with no
    // events, and once the script runs out the turns go on with just the clock moving.
    script.pop_front();
    SDL_Event e;
    while (SDL_PollEvent(&e)) events->Handle(e);
  }
  void AdvanceFrame() override {
    ++framesRun;
    // PumpEvents has already moved the clock for this turn, so nothing is advanced here.
    engine->Frame();
  }
};

TEST(PhoneLoopTest, NoFrameRunsInTheBackgroundAndTheTimeAwayIsNotGameTime) {
  SdlQueue sdl;
  if (!sdl.Started()) GTEST_SKIP() << "SDL's event queue does not start here: " << SDL_GetError();
  ScriptedShell shell;
  std::vector<bool> pauses;
  shell.engine->Service<AppLifecycle>().ApplicationPause().Subscribe([&](bool p) { pauses.push_back(p); });
  // Turn 1 runs a frame, turn 2 leaves, turns 3 to 6 are spent away, and turn 7 comes back and
  // runs a frame. Turn 8 finds the script empty and runs the third.
  shell.script = {{}, {Simple(SDL_APP_WILLENTERBACKGROUND)}, {}, {}, {}, {}, {Simple(SDL_APP_DIDENTERFOREGROUND)}};
  EXPECT_EQ(shell.Run({.frames = 3, .screenshot = {}}), 0);
  // Run counts frames and not turns, or it would have stopped after the third turn, with the app
  // still away.
  EXPECT_EQ(shell.framesRun, 3);
  EXPECT_EQ(shell.turns, 8);  // 1 frame, 5 turns away, then 2 frames
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  // The frame on coming back starts from then: 1/60 + 0 + 1/60.
  EXPECT_NEAR(Time::GameTime(), 2.0 / 60.0, 1e-6) << "the time in the background counted as game time";
}

}  // namespace
}  // namespace engine::test
