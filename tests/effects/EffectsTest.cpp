/*
 * Tests how named effects are created, reused and returned by the registry. A name has to be
 * registered with its limits, and a template must exist under the matching asset path; playing it
 * then takes an idle player, makes a new one or recycles a busy one. A player leaves the active
 * count when it ends by itself, is stopped, or goes away with its parent. The tests step the
 * engine and compare player pointers, pool sizes and active counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "effects/EffectManager.h"
#include "effects/Effects.h"
#include "effects/ParticlePlayer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using Vantorel::Core::Effects::EffectManager;
using Vantorel::Core::Effects::EffectPlayer;
using Vantorel::Core::Effects::EffectProperty;
using Vantorel::Core::Effects::ParticlePlayer;
using Registry = Vantorel::Core::Effects::Effects;

// A registry whose effects are code-built templates: a player with one particle system that bursts
// once and whose particles live `lifetime` seconds, or loops for ever.
class EffectsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  Registry* registry = nullptr;

  void SetUp() override {
    AddTemplate("Burst", false, 0.5f);
    AddTemplate("Loop", true, 0.5f);
    registry = engine::GameObject::Create("Effects")->AddComponent<Registry>();
  }

  void AddTemplate(const std::string& name, bool looping, float lifetime) {
    // Everything is captured by value, since the template builds players long after this call has
    // returned. The asset path is the registered name behind the prefix "Effects/".
    engine.Assets().Add("Effects/" + name, std::make_unique<engine::ObjectTemplate>(name, [=](engine::GameObject& root) {
      root.AddComponent<ParticlePlayer>();
      auto* system = engine::GameObject::Create("Particles", &root.GetTransform())->AddComponent<engine::ParticleSystem>();
      engine::ParticleSettings& s = system->Settings();
      // Off, so that the system starts when the player plays it and not when it is created.
      s.playOnAwake = false;
      s.looping = looping;
      s.duration = 0.1f;
      // No steady emission: the burst is the source of particles, which keeps an effect's end
      // predictable.
      s.rateOverTime = 0;
      s.bursts = {{0, 5, 1, 0.01f}};
      s.startLifetime = lifetime;
      // This acts on the child that holds the system. The player's own object is its parent, so
      // its deactivation has to come from the registry.
      s.stopAction = engine::StopAction::Disable;
    }));
  }
  // Registering makes no player by itself; the limits take effect when the name is played or when
  // a manager is built.
  void Register(const std::string& name, int maxCount, bool isStatic = false, int staticCount = 0) {
    registry->m_effectsProperties.push_back({name, isStatic, staticCount, maxCount});
  }
  EffectPlayer* Play(const std::string& name, glm::vec3 at = glm::vec3(0)) {
    return registry->PlayEffect(name, nullptr, at, glm::quat(0, 0, 0, 0));
  }
  void Seconds(double s) { engine.StepUntil([] { return false; }, s); }
};

TEST_F(EffectsTest, ASinglePlayerStillPlayingIsRestartedAtTheNewPlace) {
  Register("Loop", 1);
  // A looping effect never ends by itself, so with a limit of 1 the second call can only reuse the
  // player that is still running.
  EffectPlayer* first = Play("Loop", {1, 0, 0});
  ASSERT_NE(first, nullptr);
  engine.StepFrames(3);
  EffectPlayer* again = Play("Loop", {5, 0, 0});
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->GetTransform().Position(), glm::vec3(5, 0, 0));
  EXPECT_TRUE(again->IsPlaying());
  EXPECT_EQ(registry->ActiveCount(), 1);
  EXPECT_EQ(registry->PoolOf("Loop").size(), 1u);
}

TEST_F(EffectsTest, AFullPoolRecyclesThePlayerPlayedLongestAgo) {
  Register("Loop", 3);
  EffectPlayer* a = Play("Loop");
  EffectPlayer* b = Play("Loop");
  EffectPlayer* c = Play("Loop");
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  // The pool is full with three loops, so the fourth call takes a. That makes a the newest and b
  // the oldest, which is why the fifth call takes b.
  EXPECT_EQ(Play("Loop"), a);
  EXPECT_EQ(Play("Loop"), b) << "the next oldest goes next";
  EXPECT_EQ(registry->PoolOf("Loop").size(), 3u);
  EXPECT_EQ(registry->ActiveCount(), 3);
}

TEST_F(EffectsTest, AnEffectThatEndsByItselfIsBackInItsPoolInTheNextFrame) {
  Register("Burst", 2);
  EffectPlayer* player = Play("Burst");
  // Particles live 0.5 s: at 0.4 s the effect still plays, and at 0.7 s it is over and its player
  // has been put away.
  Seconds(0.4);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(player->GetGameObject().ActiveSelf());
  Seconds(0.3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << "the registry deactivates it, not the system's stop action";
  // An idle player hangs under the registry, ready for the next call.
  EXPECT_EQ(player->GetTransform().Parent(), &registry->GetTransform());
  EXPECT_EQ(registry->ActiveCount(), 0);
  EXPECT_EQ(Play("Burst"), player) << "an idle player is reused";
}

TEST_F(EffectsTest, FadingLetsTheLiveParticlesFinishFirst) {
  Register("Loop", 1);
  // The cast holds because the templates of this fixture put a ParticlePlayer on their root.
  auto* player = static_cast<ParticlePlayer*>(Play("Loop"));
  // Frames are needed for the burst to come out; without them there would be nothing to fade.
  engine.StepFrames(2);
  auto* system = player->m_particles.front().Get();
  ASSERT_GT(system->ParticleCount(), 0);
  player->Fade();
  engine.StepFrames(2);
  EXPECT_GT(system->ParticleCount(), 0) << "a fade keeps what is already flying";
  EXPECT_TRUE(player->IsPlaying());
  // Longer than the 0.5 s a particle lives, so the last one is gone and the faded player counts as
  // finished.
  Seconds(0.6);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(registry->ActiveCount(), 0);
  EXPECT_FALSE(player->GetGameObject().ActiveSelf());
}

TEST_F(EffectsTest, StoppingClearsAtOnceAndStopAllEndsEveryActivePlayer) {
  Register("Loop", 3);
  auto* a = static_cast<ParticlePlayer*>(Play("Loop"));
  Play("Loop");
  engine.StepFrames(2);
  int ended = 0;
  // Listens to the first player alone, so the count is 1 although two were active. It also catches
  // an end event raised twice.
  engine::Subscription<EffectPlayer&> counting(a->EndEffect, [&](EffectPlayer&) { ++ended; });
  registry->StopAllActiveEffects();
  EXPECT_EQ(ended, 1);
  // No frame has been stepped since the call, so stopping clears the particles itself, unlike a
  // fade.
  EXPECT_EQ(a->m_particles.front()->ParticleCount(), 0);
  EXPECT_EQ(registry->ActiveCount(), 0);
}

TEST_F(EffectsTest, AnUnknownNameWarnsOnceNamingItAndPlaysNothing) {
  engine::LogCapture log;
  EXPECT_EQ(Play("Sparkles"), nullptr);
  EXPECT_EQ(Play("Sparkles"), nullptr);
  // Both calls return null, but the second stays silent, so an effect requested over and over does
  // not flood the log.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Sparkles\""));
  EXPECT_EQ(registry->ActiveCount(), 0);
}

TEST_F(EffectsTest, ARegisteredNameWithoutATemplateWarnsOnce) {
  // Registration succeeds without checking for the template. The gap shows at the first play, and
  // the warning gives the asset path.
  Register("Missing", 1);
  engine::LogCapture log;
  EXPECT_EQ(Play("Missing"), nullptr);
  EXPECT_EQ(Play("Missing"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("Effects/Missing"));
}

TEST_F(EffectsTest, TheManagerMakesTheStaticPlayersUpFront) {
  Register("Burst", 4, true, 3);
  // The constructor makes the three static players, inactive. The limit of 4 leaves room for one
  // more, which the play below does not need.
  EffectManager manager(*registry);
  EXPECT_EQ(registry->PoolOf("Burst").size(), 3u);
  for (EffectPlayer* player : registry->PoolOf("Burst")) EXPECT_FALSE(player->GetGameObject().ActiveSelf());
  EXPECT_NE(manager.PlayEffect("Burst", nullptr, glm::vec3(0)), nullptr);
  EXPECT_EQ(registry->PoolOf("Burst").size(), 3u) << "a static player is used before a new one is made";
}

TEST_F(EffectsTest, APlayerUnderAParentThatGoesAwayLeavesThePools) {
  Register("Loop", 2);
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  EffectPlayer* player = registry->PlayEffect("Loop", &holder->GetTransform(), glm::vec3(0, 1, 0), glm::quat(0, 0, 0, 0));
  EXPECT_EQ(player->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_EQ(player->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
  // The player is destroyed along with its parent, so the registry must drop its pointer from both
  // the pool and the active players; a later play would otherwise reuse a dead one.
  engine::GameObject::Destroy(holder);
  engine.StepFrames(2);
  EXPECT_EQ(registry->ActiveCount(), 0);
  EXPECT_TRUE(registry->PoolOf("Loop").empty());
  EXPECT_NE(Play("Loop"), nullptr) << "a new player is made";
}

}  // namespace
