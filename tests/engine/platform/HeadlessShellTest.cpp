/*
 * Runs the engine through HeadlessShell with no window and checks what is left behind: frame
 * counts, clock time, logged errors, saved preferences and pictures. A test fills a ShellConfig,
 * opens the shell with it, reaches the engine through GetEngine, and then calls Run or drives the
 * engine and its services by hand. Open has to succeed before anything else, so its result is
 * asserted together with the error text it filled in. Time, Application, Input and GameObject are
 * static calls that take no engine, so each test keeps a single shell alive. The closing test
 * needs no shell and works out safe areas from a ShellConfig alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/prefs/PrefsService.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/physics/Camera.h"
#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

class HeadlessShellTest : public ::testing::Test {
 protected:
  // The test's name in the path gives each test of this fixture its own directory, so tests run at
  // once in separate processes do not delete each other's files. GoogleTest builds the fixture
  // while its test is current, so current_test_info is not null here.
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("pop-shell-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  HeadlessShell shell;
  void SetUp() override {
    // A directory left by a run that was cut short would bring old preferences into this one.
    std::filesystem::remove_all(dataDir);
    ShellConfig config;
    config.width = 300;
    config.height = 600;
    // The insets go left, top, right, bottom. Top and bottom differ so that swapping them would
    // change the safe area: its lower edge would be at 40 instead of 20.
    config.safeAreaInsets = ScreenInsets{0, 40, 0, 20};
    config.dataDir = dataDir.string();
    std::string error;
    ASSERT_TRUE(shell.Open(config, error)) << error;
  }
  // GoogleTest calls this even when the assertion in SetUp failed; remove_all treats a missing
  // directory as nothing to remove.
  void TearDown() override { std::filesystem::remove_all(dataDir); }
};

TEST_F(HeadlessShellTest, RunsTheAskedFramesOnTheManualClockAndDrawsEachOnce) {
  EXPECT_EQ(shell.Run({.frames = 90, .screenshot = {}}), 0);
  EXPECT_EQ(Time::FrameCount(), 90);
  // 90 frames of 1/60 s make 1.5 s. The manual clock does not follow real time, so the tolerance
  // has only rounding to cover.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.5, 1e-9);
  EXPECT_EQ(shell.GetEngine().Service<RenderService>().Renderer().Stats().frames, 90);
  EXPECT_EQ(shell.GetEngine().Service<RenderService>().Renderer().Name(), "null");
}

TEST(HeadlessNoPictureTest, ARunWhosePicturesNoOneSeesBuildsNoFrameYetCapturesOnDemand) {
  HeadlessShell shell;
  ShellConfig config;
  config.buildFrames = false;
  config.dataDir = (std::filesystem::temp_directory_path() / "pop-headless-no-picture").string();
  std::string error;
  ASSERT_TRUE(shell.Open(config, error)) << error;
  // The scene needs something to draw, or the empty LastFrame after the run would prove nothing:
  // the mesh count has to go from 0 to 1 across Capture.
  GameObject* ball = GameObject::Create("ball");
  ball->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Sphere(1));
  ball->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("white"));
  EXPECT_EQ(shell.Run({.frames = 30, .screenshot = {}}), 0);
  RenderService& render = shell.GetEngine().Service<RenderService>();
  EXPECT_EQ(Time::FrameCount(), 30);
  // The game's own count reached 30 while the renderer's stayed at 0, so updating does not depend
  // on drawing.
  EXPECT_EQ(render.Renderer().Stats().frames, 0);
  EXPECT_EQ(render.LastFrame().meshes.Items().size(), 0u);
  Image image;
  render.Capture(image, error);  // the null renderer has no pixels; the frame is built all the same
  EXPECT_EQ(render.LastFrame().meshes.Items().size(), 1u);
  std::filesystem::remove_all(config.dataDir);
}

// Asked for longer frames, the shell takes them only while nothing needs the next frame soon.
struct IdleCase {
  const char* name;
  // Sets up the engine after its first step. A case that needs real time returns a hold; the
  // others return an empty one.
  std::function<RealTimeHold(Engine&)> before;  // what stands before the next frame
  double expected;                              // that frame's length
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class HeadlessIdleFramesTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(HeadlessIdleFramesTest, TakesALongFrameOnlyWhileTheGameWaits) {
  HeadlessShell shell;
  ShellConfig config;
  // Up to 6 frames' worth of time may go into one, so a waiting game gets 6/60 = 0.1 s and a busy
  // one 1/60 s.
  config.idleFrames = 6;
  config.dataDir = (std::filesystem::temp_directory_path() / "pop-headless-idle").string();
  std::string error;
  ASSERT_TRUE(shell.Open(config, error)) << error;
  Engine& engine = shell.GetEngine();
  engine.Service<InputService>();
  // One frame runs first, so the case starts from a settled engine and not from whatever start-up
  // asks for.
  engine.Step();
  // The hold stays in a local so that it is still alive when the frame length is read; dropping
  // the result would end the real_time_wait case's hold too early.
  const RealTimeHold hold = GetParam().before(engine);
  EXPECT_NEAR(shell.NextFrameTime(), GetParam().expected, 1e-12);
  std::filesystem::remove_all(config.dataDir);
}

RealTimeHold Nothing(Engine&) { return {}; }

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, HeadlessIdleFramesTest,
    ::testing::Values(IdleCase{"waiting", Nothing, 6.0 / 60},
                      IdleCase{"pointer_on_its_way",
                               [](Engine&) {
                                 // No step follows, so the press is still queued when the length
                                 // is read. A long frame here would delay the game's answer to the
                                 // touch.
                                 Input::Injector().PointerDown({5, 5});
                                 return RealTimeHold{};
                               },
                               1.0 / 60},
                      IdleCase{"pointer_held",
                               [](Engine& e) {
                                 Input::Injector().PointerDown({5, 5});
                                 e.Step();  // the press arrives; the finger stays down
                                 return RealTimeHold{};
                               },
                               1.0 / 60},
                      IdleCase{"pointer_let_go",
                               [](Engine& e) {
                                 // The press and the release each get their own step. With both
                                 // delivered and nothing held, the long frame comes back.
                                 Input::Injector().PointerDown({5, 5});
                                 e.Step();
                                 Input::Injector().PointerUp({5, 5});
                                 e.Step();
                                 return RealTimeHold{};
                               },
                               6.0 / 60},
                      IdleCase{"key_held",
                               [](Engine& e) {
                                 // Nothing is pending after the step; the key being down is enough
                                 // to keep frames short.
                                 Input::Injector().KeyDown(KeyCode::Space);
                                 e.Step();
                                 return RealTimeHold{};
                               },
                               1.0 / 60},
                      IdleCase{"asked_short",
                               [](Engine& e) {
                                 e.KeepNextFrameShort();
                                 return RealTimeHold{};
                               },
                               1.0 / 60},
                      IdleCase{"asked_short_a_frame_ago",
                               [](Engine& e) {
                                 // The request covers one frame. The step uses it up, so the frame
                                 // after that is long again.
                                 e.KeepNextFrameShort();
                                 e.Step();
                                 return RealTimeHold{};
                               },
                               6.0 / 60},
                      IdleCase{"real_time_wait", [](Engine& e) { return e.HoldRealTime(); }, 1.0 / 60}),
    [](const ::testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

TEST(HeadlessIdleFramesRunTest, ARunOfWaitingFramesCoversTheirLongerTime) {
  HeadlessShell shell;
  ShellConfig config;
  config.idleFrames = 60;  // more than a frame may hold: as many as the engine's cap allows
  config.dataDir = (std::filesystem::temp_directory_path() / "pop-headless-idle-run").string();
  std::string error;
  ASSERT_TRUE(shell.Open(config, error)) << error;
  EXPECT_EQ(shell.Run({.frames = 3, .screenshot = {}}), 0);
  // Run counts long frames as frames: 3 asked for are 3 run, each kMaxIdleFrames / 60 s long, not
  // 3/60 s in total.
  EXPECT_NEAR(Time::UnscaledTime(), 3.0 * HeadlessShell::kMaxIdleFrames / 60, 1e-9);
  // The cap has to fit within the engine's largest delta, or a long frame would span more time
  // than one delta may report. The small allowance covers rounding.
  EXPECT_LE(HeadlessShell::kMaxIdleFrames / 60.0, Time::MaximumDeltaTime() + 1e-6);
  std::filesystem::remove_all(config.dataDir);
}

TEST_F(HeadlessShellTest, FactsComeFromTheConfiguration) {
  EXPECT_EQ(Application::ScreenWidth(), 300);
  EXPECT_EQ(Application::ScreenHeight(), 600);
  // The origin is at the bottom left, so y is the bottom inset, 20, and the height is 600 - 40 -
  // 20 = 540.
  EXPECT_EQ(Application::SafeArea(), (Rect{0, 20, 300, 540}));
  EXPECT_EQ(Application::PersistentDataPath(), dataDir.string());
  // SetUp removed the directory, so finding it here means that opening the shell made it.
  EXPECT_TRUE(std::filesystem::is_directory(dataDir));
}

TEST_F(HeadlessShellTest, AQuitRequestEndsTheRunAfterThatFrame) {
  Engine& engine = shell.GetEngine();
  // The hook reads 5 during the fifth frame, since the count has gone up before the Update phase.
  // The request lets that frame finish, and the total stays 5.
  engine.AddPhaseHook(FramePhase::Update, [&] {
    if (Time::FrameCount() == 5) Application::RequestQuit();
  });
  int quits = 0;
  engine.Service<AppLifecycle>().ApplicationQuit().Subscribe([&] { ++quits; });
  // No frame count is given, so the quit request is what has to end the run. A requested quit
  // still returns 0.
  EXPECT_EQ(shell.Run({}), 0);
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_EQ(quits, 1);
}

TEST_F(HeadlessShellTest, AScreenshotTheNullRendererCannotTakeFailsTheRun) {
  // The capture has to exist before Run, as the error is logged during it.
  LogCapture log;
  // The frames themselves run; the picture that cannot be taken is what turns the exit code into
  // 1.
  EXPECT_EQ(shell.Run({.frames = 2, .screenshot = (dataDir / "shot.png").string()}), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "shot.png"));
}

TEST_F(HeadlessShellTest, PauseAndQuitCommitThePreferences) {
  Engine& engine = shell.GetEngine();
  PrefsStore& store = engine.Service<PrefsService>().Store();
  AppLifecycle& lifecycle = engine.Service<AppLifecycle>();
  std::vector<bool> pauses;
  lifecycle.ApplicationPause().Subscribe([&](bool paused) { pauses.push_back(paused); });

  store.SetInt("level", 4);
  // The commit happens inside this call, with no frame stepped, so the change is already stored
  // when the game stops running.
  lifecycle.SetPaused(true);
  EXPECT_FALSE(store.HasUncommittedChanges());
  lifecycle.SetPaused(true);  // a repeat is not a new pause
  lifecycle.SetPaused(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  store.SetInt("level", 5);
  lifecycle.Quit();
  EXPECT_FALSE(store.HasUncommittedChanges());
  // A second store opened on the same directory reads 5 from disk, which shows that the commit
  // reached the file and not just the live store's flag.
  EXPECT_EQ(PrefsStore::Open(dataDir).GetInt("level"), 5);
}

TEST(HeadlessOffscreenTest, AHeadlessRunAskedToDrawOffscreenWritesARealScreenshot) {
  const auto shot = std::filesystem::temp_directory_path() / "pop-headless-offscreen.png";
  // A picture from an earlier run would let the test pass without a new one being written.
  std::filesystem::remove(shot);
  HeadlessShell shell;
  ShellConfig config;
  config.width = 96;
  config.height = 128;
  config.drawOffscreen = true;
  config.dataDir = (std::filesystem::temp_directory_path() / "pop-headless-offscreen").string();
  std::string error;
  ASSERT_TRUE(shell.Open(config, error)) << error;
  // Where no offscreen drawing can be had, Open still succeeds with the null renderer, so the name
  // tells the two apart.
  if (shell.GetEngine().Service<RenderService>().Renderer().Name() == "null")
    GTEST_SKIP() << "no offscreen OpenGL on this machine";
  GameObject* eye = GameObject::Create("camera");
  // The camera stands 5 units back along z from the ball, whose position is left unset, so the
  // ball falls in the middle of the picture.
  eye->GetTransform().SetPosition({0, 0, -5});
  eye->AddComponent<Camera>();
  GameObject* ball = GameObject::Create("ball");
  ball->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Sphere(1));
  ball->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("white"));

  EXPECT_EQ(shell.Run({.frames = 3, .screenshot = shot.string()}), 0);
  Image image;
  ASSERT_TRUE(Image::LoadFile(shot, image, error)) << error;
  EXPECT_EQ(image.Width(), 96);
  EXPECT_EQ(image.Height(), 128);
  // A shaded ball gives many tones, while an empty or flatly filled picture would give very few.
  EXPECT_GT(image.CountDistinctColors(16), 8);
  // (48, 64) is the centre of the 96x128 picture, on the ball; (1, 1) lies in a corner, on the
  // background.
  EXPECT_NE(image.PixelAt(48, 64), image.PixelAt(1, 1));
  std::filesystem::remove(shot);
  std::filesystem::remove_all(config.dataDir);
}

TEST(ShellConfigTest, SafeAreaComesFromInsetsAndStaysOnScreen) {
  struct Case {
    std::optional<ScreenInsets> insets;
    float density;
    Rect expected;
  };
  // With insets 10, 88, 20, 34 on 540x960, the width is 540 - 10 - 20 = 510 and the height 960 -
  // 88 - 34 = 838. At density 2 the insets double along with the screen. Insets larger than the
  // screen are clamped: a left of 600 stops at 540, and width and height end at 0, not below it.
  const Case cases[] = {
      {std::nullopt, 1, {0, 0, 540, 960}},
      {ScreenInsets{10, 88, 20, 34}, 1, {10, 34, 510, 838}},
      {ScreenInsets{10, 88, 20, 34}, 2, {20, 68, 1020, 1676}},  // a 2x drawable of the same window
      {ScreenInsets{600, 2000, 600, 0}, 1, {540, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ShellConfig config;
    config.safeAreaInsets = c.insets;
    // The cases use whole densities, so the cast loses nothing and the screen grows by the same
    // factor as the insets.
    const int scale = static_cast<int>(c.density);
    EXPECT_EQ(config.SafeArea(540 * scale, 960 * scale, c.density), c.expected);
  }
}

}  // namespace
}  // namespace engine::test
