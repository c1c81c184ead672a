#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ContainerPopIt;
class LevelController;
class PlayerController;
namespace engine {
class Camera;
}

// Plays levels as a person would, through injected pointer events only: it reads where each part
// and its zone show on the screen, presses on the part, drags it over a few frames onto its zone and
// lets go; now and then it drops a part short first, so the part flies back. Once every part is in
// place it swipes across the bubbles until the level ends, then waits for the next level.
// A level counts once the game has moved on to the next one.
class LevelBot : public engine::Component {
 public:
  struct Summary {
    int levelsPlayed = 0;
    int levelsFailed = 0;
    int playerLevel = 0;
    double simulatedSeconds = 0;
  };

  int m_levels = 1;                   // levels to play, then the bot asks the engine to quit
  double m_maxSecondsPerLevel = 300;  // simulated; a level that takes longer is given up
  int m_dragFrames = 8;
  int m_shortDropEvery = 3;  // every n-th part is dropped short once first; 0: never
  bool m_quitWhenDone = true;

  bool IsDone() const { return m_done; }
  bool Failed() const { return m_summary.levelsFailed > 0; }
  const Summary& GetSummary() const { return m_summary; }
  // {"levelsPlayed": .., "levelsFailed": .., "playerLevel": .., "simulatedSeconds": ..}
  std::string SummaryJson() const;
  // False, with the reason in the log, when the file cannot be written.
  bool WriteSummary(const std::string& path) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine Play(engine::Ref<LevelBot> self);
  static engine::Routine PlayLevel(engine::Ref<LevelBot> self, engine::Ref<LevelController> level);
  static engine::Routine PlacePart(engine::Ref<LevelBot> self, engine::Ref<ContainerPopIt> part, bool dropShortFirst);
  static engine::Routine DragPart(engine::Ref<LevelBot> self, engine::Ref<ContainerPopIt> part, float share);
  static engine::Routine Swipe(engine::Ref<LevelBot> self, engine::Ref<LevelController> level);
  static engine::Routine Frames(int count);

  void Finish(bool failed);
  bool TimedOut() const;
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // The screen point where the pointer puts the dragged part's position at world point `at`.
  glm::vec2 PointerFor(const glm::vec3& at, const glm::vec3& offset) const;
  static LevelController* CurrentLevel();

  Summary m_summary;
  bool m_done = false;
  bool m_failedLevel = false;
  bool m_endHeard = false;
  double m_levelStartedAt = 0;
  int m_partsHandled = 0;
  glm::vec2 m_pointer{0};
  mutable engine::Ref<PlayerController> m_controller;
  engine::Subscription<> m_onEndLevel;
};
