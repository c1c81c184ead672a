/*
 * Plays the end-of-level show each time LevelController::OnEndLevel fires while the component is
 * enabled. PlayLevelAnimation starts two parts that do not wait for each other: a routine that
 * plays the particle effect and stops it after a delay, and a tween sequence that moves the
 * current level's object and then deactivates it. The effect manager and the run statistics are
 * optional, and a missing one only drops its own part of the work. Work that goes on over several
 * frames holds Refs, as the spawner, the effect or the level can be destroyed in the meantime.
 */
#include "effects/EffectsSpawner.h"

#include <cmath>

#include "effects/EffectsRunStats.h"
#include "content/DataManager.h"
#include "content/UiDataConfig.h"
#include "effects/EffectManager.h"
#include "effects/EffectPlayer.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"

namespace Effects {

const engine::FieldTable<EffectsSpawner>& EffectsSpawner::Fields() {
  using T = EffectsSpawner;
  static const auto table = engine::FieldTable<T>()
                                .Add("spawnPos", &T::spawnPos)
                                .Add("rotAngle", &T::rotAngle)
                                .Add("particleName", &T::particleName)
                                .Add("tweenAnimationScale", &T::tweenAnimationScale)
                                .Add("moveUpDuration", &T::moveUpDuration)
                                .Add("heightUpOffset", &T::heightUpOffset)
                                .Add("depthOffset", &T::depthOffset)
                                .Add("animationTimeScale", &T::animationTimeScale)
                                .Add("moveDownDuration", &T::moveDownDuration)
                                .Add("heightDownOffset", &T::heightDownOffset)
                                .Add("widthArea", &T::widthArea)
                                .Add("rotationDuration", &T::rotationDuration)
                                // [min, max, min, max, ...]: one angle range per pop
                                .Custom("angles", "ranges",
                                        [](T& spawner, const engine::FieldReader& fields, engine::ObjectReadContext&) {
                                          // The list [10, 25, 25, 40] gives the two ranges (10,
                                          // 25) and (25, 40). When the key is absent, the ranges
                                          // set in the class stay.
                                          std::vector<float> flat;
                                          if (!fields.Read("angles", flat)) return;
                                          if (flat.empty() || flat.size() % 2 != 0)
                                            fields.Fail("angles", "must be [min, max, min, max, ...], not empty");
                                          // The ranges read replace the default ones; without the
                                          // clear they would be appended to them.
                                          spawner.angles.clear();
                                          for (size_t i = 0; i + 1 < flat.size(); i += 2)
                                            spawner.angles.emplace_back(flat[i], flat[i + 1]);
                                        })
                                .Custom("rotationEase", "ease",
                                        [](T& spawner, const engine::FieldReader& fields, engine::ObjectReadContext&) {
                                          std::string ease;
                                          if (!fields.Read("rotationEase", ease)) return;
                                          const auto parsed = engine::Easing::FromName(ease);
                                          if (!parsed) fields.Fail("rotationEase", "names the unknown ease '" + ease + "'");
                                          spawner.rotationEase = *parsed;
                                        });
  return table;
}

void EffectsSpawner::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void EffectsSpawner::Inject(engine::di::Resolver& resolver) {
  // Null when nothing is bound. ParticlesRoutine then looks for the manager once more, and leaves
  // out the statistics if runStats is null.
  effectManager = resolver.TryResolve<Vantorel::Core::Effects::EffectManager>();
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
  runStats = resolver.TryResolve<EffectsRunStats>();
}

void EffectsSpawner::OnEnable() {
  // The callback captures this, so the subscription lasts only while the component is enabled;
  // OnDisable ends it.
  m_onEndLevel = {LevelController::OnEndLevel, [this] { PlayLevelAnimation(); }};
}

void EffectsSpawner::OnDisable() { m_onEndLevel.Reset(); }

void EffectsSpawner::ShowParticles() { engine::StartRoutine(*this, ParticlesRoutine(engine::Ref<EffectsSpawner>(this))); }

engine::Routine EffectsSpawner::ParticlesRoutine(engine::Ref<EffectsSpawner> self) {
  // A manager found here is stored in the component, so later shows skip the lookup.
  if (!self->effectManager)
    if (auto* container = engine::Engine::Current().FindService<engine::di::Container>())
      self->effectManager = container->TryResolve<Vantorel::Core::Effects::EffectManager>();
  if (!self->effectManager) co_return;
  engine::Ref<Vantorel::Core::Effects::EffectPlayer> effect(
      self->effectManager->PlayEffect(self->particleName, &self->GetTransform(), self->spawnPos));
  if (!effect) co_return;
  // Counted only once an effect has really started. Shows at frames 500 and 900 leave 500 as the
  // first and 900 as the last, because a negative first frame means none yet.
  if (EffectsRunStats* stats = self->runStats) {
    stats->lastEndShowFrame = engine::Time::FrameCount();
    if (stats->firstEndShowFrame < 0) stats->firstEndShowFrame = stats->lastEndShowFrame;
  }
  // PlayEffect was given only a position here, so the tilt about z is set on the returned player.
  effect->GetTransform().SetEulerAngles(glm::vec3(0, 0, self->rotAngle));
  const Game::DataManager* data = Game::DataManager::Instance();
  const UiDataConfig* config = data ? data->UiDataConfig() : nullptr;
  // Without loaded data or its config the effect runs for one second.
  co_await engine::WaitSeconds(config ? config->afterEndLevelTime : 1.0);
  // The player may have been destroyed during the wait, so the Ref is tested again.
  if (effect) effect->Stop();
}

void EffectsSpawner::PlayLevelAnimation() {
  // Comes before the level lookup, so the particles show even when there is no current level to
  // throw.
  ShowParticles();
  LevelManager* manager = m_levelManager.Get();
  engine::Transform* level = manager ? manager->TransformCurrentLevel() : nullptr;
  if (!level) return;
  m_isInAnimation = true;
  const glm::vec3 p = level->Position();
  const float x = engine::Random::Range(widthArea.x, widthArea.y);
  float angle = 0;
  // With no ranges the level falls without tilting.
  if (!angles.empty()) {
    // Picks one range at random, then an angle inside it. The index relies on the integer Range
    // leaving out its upper bound: two ranges give 0 or 1.
    const glm::vec2 range = angles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(angles.size())))];
    angle = engine::Random::Range(range.x, range.y);
  }
  // The tilt takes the sign of the landing side: an angle of 20 becomes -20 when x is -1.5.
  if (x < 0) angle = -angle;
  const float up = p.y + heightUpOffset, depth = p.z + depthOffset;
  m_sequence.Kill();
  engine::Ref<EffectsSpawner> self(this);
  engine::Ref<engine::GameObject> levelObject(&level->GetGameObject());
  // The level first rises at its own x, then falls to the random x. With the defaults and a level
  // at y 0 it goes up to 2 and down to -13. Join starts the rotation together with the fall; at
  // 0.75 against 0.5 seconds it lasts longer, so the sequence completes when the rotation does,
  // not when the fall ends.
  m_sequence = engine::Tweens::NewSequence()
                   .Append(engine::Tweens::Move(*level, glm::vec3(p.x, up, depth), moveUpDuration)
                               .SetTimeScale(animationTimeScale))
                   .Append(engine::Tweens::Move(*level, glm::vec3(x, up - heightDownOffset, depth), moveDownDuration)
                               .SetEase(engine::Ease::InCubic))
                   .Join(engine::Tweens::Rotate(*level, glm::vec3(0, 0, angle), rotationDuration).SetEase(rotationEase))
                   .SetTimeScale(tweenAnimationScale)
                   .OnComplete([self, levelObject] {
                     // Either object can be gone by the time the tween completes, so each Ref is
                     // tested by itself.
                     if (levelObject) levelObject->SetActive(false);
                     if (self) self->m_isInAnimation = false;
                   })
                   .OnKill([self] {
                     if (self) self->m_isInAnimation = false;
                   });
}

}  // namespace Effects
