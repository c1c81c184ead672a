/*
 * Steps an engine by fixed amounts of time and checks what a particle system has emitted, kept,
 * drawn or reported at known moments. The fixture owns the engine and one silent system; a test
 * changes that system's settings, starts it with Play or Emit, and advances time with Run or Step
 * before counting. Settings are written before Play, because bursts at time 0 appear in the very
 * first step. Later tests cover drawing into a billboard list, the rendered frame, and reading
 * settings from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BillboardList.h"
#include "engine/render/RenderService.h"

namespace engine::test {
namespace {

constexpr double kDt = 0.125;  // exact in binary, so counts over time are exact

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Returns a stopped, empty system that emits nothing by itself: rate 0, speed 0, 1 s life and a
  // single 1 s cycle. Tests switch on just what they measure, so a changed default here shifts the
  // counts they expect.
  ParticleSystem* MakeSystem(const std::string& name, Transform* parent = nullptr) {
    auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ParticleSettings& s = system->Settings();
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.startLifetime = 1;
    s.startSpeed = 0;
    s.duration = 1;
    s.looping = false;
    system->Stop(true, StopBehavior::StopEmittingAndClear);  // it played on waking, with the defaults
    return system;
  }
  // Adding 0.5 before the cast rounds to the nearest whole step: Run(0.375) gives 3 steps. A
  // duration that is no multiple of 1/8 s would be run as the nearest one.
  void Run(double seconds) { engine.StepFrames(static_cast<int>(seconds / kDt + 0.5), kDt); }

  // Must stay above fx: members are initialised in declaration order, and MakeSystem creates its
  // object while the engine exists.
  Engine engine;
  ParticleSystem* fx = MakeSystem("fx");
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsSteadilyAndLifetimeCapsTheCount) {
  fx->Settings().rateOverTime = 10;
  fx->Settings().startLifetime = 2;
  fx->Settings().looping = true;
  fx->Play();
  struct Check {
    double after;
    int count;
  };
  // The waits add up, so the checks fall at 0.5, 1, 2 and 5 s. At 10 particles a second with a 2 s
  // life, the count levels off at 20.
  const Check checks[] = {{0.5, 5}, {0.5, 10}, {1.0, 20}, {3.0, 20}};
  for (const Check& c : checks) {
    Run(c.after);
    EXPECT_EQ(fx->ParticleCount(), c.count) << "at " << Time::GameTime();
  }
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesForTheirCycles) {
  // The second burst emits 10 at 0.25, 0.5 and 0.75 s. Those show up in frames 2, 4 and 6, the
  // steps that begin at these times. With a 5 s life nothing dies within the nine frames, so the
  // counts can only grow.
  fx->Settings().bursts = {{0, 30, 1, 0.01f}, {0.25f, 10, 3, 0.25f}};
  fx->Settings().startLifetime = 5;
  fx->Play();
  const int expected[] = {30, 30, 40, 40, 50, 50, 60, 60, 60};  // per frame of 1/8 s
  for (int frame = 0; frame < 9; ++frame) {
    engine.Step(kDt);
    EXPECT_EQ(fx->ParticleCount(), expected[frame]) << "frame " << frame;
  }
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBurstsEveryCycle) {
  fx->Settings().looping = true;
  fx->Settings().duration = 0.5f;
  fx->Settings().startLifetime = 10;
  fx->Settings().bursts = {{0, 5, 1, 0.01f}};
  fx->Play();
  // Cycles begin at 0, 0.5 and 1 s, so three bursts of 5 have fired by 1.25 s, and the 10 s life
  // keeps them all.
  Run(1.25);
  EXPECT_EQ(fx->ParticleCount(), 15);
}

TEST_F(ParticleSystemTest, OneShotSystemPlaysUntilItsLastParticleDiesThenTakesItsStopAction) {
  int stops = 0;
  fx->Settings().bursts = {{0, 8, 1, 0.01f}};
  fx->Settings().startLifetime = MinMax(0.5f, 1.5f);
  fx->Settings().stopAction = StopAction::Callback;
  fx->OnStopped().Subscribe([&] { ++stops; });
  fx->Play();
  Run(1.25);
  EXPECT_FALSE(fx->IsEmitting());  // the cycle is over
  // Lifetimes are drawn between 0.5 and 1.5 s, so by now the last particle may or may not be dead.
  // Both outcomes are valid, but having stopped must go with exactly one callback.
  EXPECT_TRUE(fx->IsPlaying() || stops == 1);
  EXPECT_TRUE(engine.StepUntil([&] { return !fx->IsPlaying(); }, 2.0, kDt));
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsAlive());
  // One more second shows that the callback is not repeated after the stop.
  Run(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
  ParticleSystem* disabled = MakeSystem("disabled");
  ParticleSystem* destroyed = MakeSystem("destroyed");
  disabled->Settings().stopAction = StopAction::Disable;
  destroyed->Settings().stopAction = StopAction::Destroy;
  // The raw pointer `destroyed` must not be used once its object is gone, whereas the Ref can
  // still be asked and then converts to false.
  Ref<GameObject> destroyedObject(&destroyed->GetGameObject());
  for (ParticleSystem* s : {disabled, destroyed}) {
    s->Settings().bursts = {{0, 3, 1, 0.01f}};
    s->Play();
  }
  // Long enough for the 1 s cycle and the 1 s life of the burst's particles, after which the stop
  // action is due.
  Run(2.5);
  EXPECT_FALSE(disabled->GetGameObject().ActiveSelf());
  EXPECT_FALSE(destroyedObject);
}

TEST_F(ParticleSystemTest, StopEmittingKeepsTheParticlesAndStopAndClearDropsThem) {
  fx->Settings().looping = true;
  // 16 a second is two particles per step, which makes 8 after four steps.
  fx->Settings().rateOverTime = 16;
  fx->Play();
  Run(0.5);
  ASSERT_EQ(fx->ParticleCount(), 8);
  fx->Stop(true, StopBehavior::StopEmitting);
  Run(0.25);
  EXPECT_EQ(fx->ParticleCount(), 8);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_TRUE(fx->IsAlive());
  // This brings the time to 1.25 s. The two oldest pairs have outlived their 1 s and the two
  // younger pairs remain, hence 4.
  Run(0.5);
  EXPECT_EQ(fx->ParticleCount(), 4);  // the oldest have died, no new ones
  fx->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldOtherwise) {
  ParticleSystem* child = MakeSystem("sparks", &fx->GetTransform());
  for (ParticleSystem* s : {fx, child}) s->Settings().bursts = {{0, 4, 1, 0.01f}};
  fx->Play(false);
  engine.Step(kDt);
  EXPECT_EQ(child->ParticleCount(), 0);
  fx->Stop(false, StopBehavior::StopEmittingAndClear);
  // Without an argument Play includes the children, so the child's burst fires now although
  // Play(false) left it silent.
  fx->Play();
  engine.Step(kDt);
  EXPECT_EQ(child->ParticleCount(), 4);
  fx->Stop(false, StopBehavior::StopEmittingAndClear);
  // fx itself is empty, but the child still holds its four particles; the argument decides whether
  // they count.
  EXPECT_FALSE(fx->IsAlive(false));
  EXPECT_TRUE(fx->IsAlive(true));
  fx->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(fx->IsAlive(true));
}

TEST_F(ParticleSystemTest, PlayingAPlayingSystemDoesNotRestartIt) {
  fx->Settings().bursts = {{0, 5, 1, 0.01f}};
  fx->Play();
  engine.Step(kDt);
  // Starting the cycle over would fire the burst at time 0 again and bring the count to 10.
  fx->Play();
  engine.Step(kDt);
  EXPECT_EQ(fx->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, StartDelayAndPausedGameTimeHoldTheEmission) {
  fx->Settings().startDelay = 0.5f;
  fx->Settings().bursts = {{0, 5, 1, 0.01f}};
  fx->Play();
  Run(0.375);
  EXPECT_EQ(fx->ParticleCount(), 0);
  Time::SetTimeScale(0);
  Run(1);
  EXPECT_EQ(fx->ParticleCount(), 0);
  Time::SetTimeScale(1);
  // Game time stood at 0.375 s during the paused second. Two more steps take it to 0.625 s, past
  // the 0.5 s delay.
  Run(0.25);
  EXPECT_EQ(fx->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  fx->Settings().gravityModifier = 1;
  fx->Settings().startLifetime = 10;
  // Emitted before Play so that the particle goes through all eight steps. Updating velocity
  // before position gives about -5.52, where the continuous formula g t² / 2 would give -4.905, so
  // the expected value depends on that order.
  fx->Emit(1);
  fx->Play();
  Run(1);
  // Eight steps of velocity then position: y = -g dt² (1 + 2 + ... + 8).
  EXPECT_NEAR(fx->Particles()[0].position.y, -9.81f * 0.015625f * 36, 1e-3);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  fx->Settings().maxParticles = 12;
  // A request above the limit is filled as far as it goes: 12 of the 50 are made.
  fx->Emit(50);
  EXPECT_EQ(fx->ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, DrawsCameraFacingQuadsSizedAndTintedOverTheirLife) {
  fx->GetTransform().SetLocalPosition({1, 2, 3});
  fx->Settings().startSize = 2;
  // Both colours get the same value, so the tint is the same whichever of them applies.
  fx->Settings().startColor = fx->Settings().startColor2 = {1, 0.5f, 1, 1};
  // With a point shape and no start speed the particle stays at the system's position, which
  // allows the exact comparison below.
  fx->Settings().shape = EmitShape::Point;
  fx->Settings().sizeOverLifetime = FloatOverLifetime({{0, 1}, {1, 0}});
  fx->Settings().colorOverLifetime = ColorOverLifetime({{0, Color::White()}, {1, {1, 1, 1, 0}}});
  fx->Settings().bursts = {{0, 1, 1, 0.01f}};
  fx->Play();
  Run(0.625);  // born at the end of the first step, the particle is 0.5 s old
  BillboardList list;
  fx->Draw(list);
  ASSERT_EQ(list.Count(), 1u);
  const Billboard& b = list.Billboards()[0];
  EXPECT_EQ(b.position, glm::vec3(1, 2, 3));
  // Half of the 1 s life is over: size is 2 × 0.5, alpha is 1 × 0.5, and green is the start
  // colour's 0.5 times white's 1.
  EXPECT_FLOAT_EQ(b.size.x, 1);
  EXPECT_FLOAT_EQ(b.color.a, 0.5f);
  EXPECT_FLOAT_EQ(b.color.g, 0.5f);
}

TEST_F(ParticleSystemTest, RenderedFramesCarryTheParticles) {
  fx->Settings().bursts = {{0, 3, 1, 0.01f}};
  fx->Play();
  engine.Step(kDt);
  engine.Step(kDt);
  EXPECT_EQ(engine.Service<RenderService>().LastFrame().billboards.Count(), 3u);
}

TEST_F(ParticleSystemTest, AuthoredFieldsAreReadAndBadOnesNamed) {
  ObjectReadContext context("fx.json", engine.Assets());
  fx->ReadFields(nlohmann::json::parse(R"({"duration": 2, "looping": true, "startLifetime": [0.5, 1],
      "stopAction": "callback", "emission": {"rateOverTime": 3, "bursts": [{"time": 0.5, "count": 7}]},
      "shape": {"type": "sphere", "radius": 2}, "sizeOverLifetime": [[0, 1], [1, 0]]})"),
                 context);
  const ParticleSettings& s = fx->Settings();
  EXPECT_FLOAT_EQ(s.duration, 2);
  EXPECT_FLOAT_EQ(s.startLifetime.max, 1);
  EXPECT_EQ(s.stopAction, StopAction::Callback);
  ASSERT_EQ(s.bursts.size(), 1u);
  EXPECT_EQ(s.bursts[0].count, 7);
  EXPECT_EQ(s.shape, EmitShape::Sphere);
  // The curve falls from 1 at time 0 to 0 at time 1, so a quarter of the way along it reads 0.75.
  EXPECT_FLOAT_EQ(s.sizeOverLifetime.Evaluate(0.25f), 0.75f);

  // Each pair holds a JSON text and the field path its error must contain. Nested fields carry
  // their full path with the array index, as in the burst that has no count.
  const char* broken[][2] = {{R"({"stopAction": "explode"})", "stopAction"},
                             {R"({"startSpeed": [1, 2, 3]})", "startSpeed"},
                             {R"({"emission": {"bursts": [{"time": 0}]}})", "emission.bursts[0].count"},
                             {R"({"sizeOverLifetime": [[0]]})", "sizeOverLifetime"}};
  for (const auto& [text, field] : broken) {
    try {
      fx->ReadFields(nlohmann::json::parse(text), context);
      ADD_FAILURE() << field << " was accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("fx.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine::test
