#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"

class ContainerPopIt;
class GameUiManager;
class LevelController;
class LevelManager;
class PlayerController;
class UiTapper;
namespace engine {
class Camera;
}

// Plays levels as a person would, through injected pointer events only: it reads where each part
// and its zone show on the screen, presses on the part, drags it over a few frames onto its zone and
// lets go; now and then it drops a part short first, so the part flies back. Once every part is in
// place it swipes across the bubbles until the level ends, then waits for the next level.
// A level counts once the game has moved on to the next one. Whatever screen comes between levels
// it answers through that screen's buttons, by its choice: skip declines, buy pays crystals where
// the screen offers it (else declines), ad takes the rewarded ad, mix draws one of the three per
// screen from the game's random source. Bonus levels it accepts are played and counted apart.
// Every 7th level it opens one overlay from the heads-up display, in turn (settings, customize, the
// album, the road of simples, the rank road; one the display does not offer is passed over), uses
// it and closes it: it switches sound and haptics off and on again, selects an open skin that is not
// in use, pages the album down and back and plays a saved simple again (finishing that replay at
// once, which brings the album back to be closed). At the rate-us prompt it gives four stars and rates.
class LevelBot : public engine::Component, public engine::di::Injectable {
 public:
  struct Summary {
    int levelsPlayed = 0;
    int bonusLevelsPlayed = 0;
    std::map<std::string, int> screens;  // screens answered, by panel name
    // what each screen was left by: skip / buy / ad / close / rate, or continue (a button that
    // costs and declines nothing); "next" counts the taps on a full stress bar's next button
    std::map<std::string, int> answers;
    std::map<std::string, int> uses;     // sound / haptics / skin / page / simple / rate
    std::string skinSelected;            // the name of the skin selected in customize; empty: none
    bool skinSelectedStored = false;     // the store said it was selected once it was tapped
    int levelsFailed = 0;
    int playerLevel = 0;
    double simulatedSeconds = 0;
  };

  int m_levels = 1;                   // levels to play, then the bot asks the engine to quit
  double m_maxSecondsPerLevel = 300;  // simulated; a level that takes longer is given up
  int m_dragFrames = 8;
  int m_shortDropEvery = 3;  // every n-th part is dropped short once first; 0: never
  bool m_quitWhenDone = true;
  std::string m_choice = "mix";  // skip | buy | ad | mix
  int m_overlayEvery = 7;        // 0: never
  // The game scene's level manager, from the container: the level on screen is its current one.
  engine::di::Lazy<LevelManager> m_levelManager;
  // The panel manager, from the container: which screen is on top.
  engine::di::Lazy<GameUiManager> m_uiManager;
  void Inject(engine::di::Resolver& resolver) override;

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
  static engine::Routine OpenOverlay(engine::Ref<LevelBot> self);
  static engine::Routine UseOverlay(engine::Ref<LevelBot> self, std::string panel);
  static engine::Routine UseSettings(engine::Ref<LevelBot> self);
  static engine::Routine UseCustomize(engine::Ref<LevelBot> self);
  static engine::Routine UseAlbum(engine::Ref<LevelBot> self);
  // Until the tapper has done what it was given, or the seconds have passed.
  static engine::Routine Taps(engine::Ref<LevelBot> self, double seconds = 3);
  static engine::Routine Until(engine::Ref<LevelBot> self, std::function<bool()> done, double seconds);
  // The path of the heads-up button that opens the panel; empty when the display shows none.
  static std::string HudButton(const std::string& panel);
  // Answers the panel on top when it is another than the game panel and is settled; false when
  // there was none.
  bool AnswerScreen();
  // The answer the last tap gave, counted once its screen has gone.
  void CountAnswer();
  void TapNextButton();
  std::string DrawChoice();
  GameUiManager* Ui() const;
  UiTapper& Tapper();

  void Finish(bool failed);
  bool TimedOut() const;
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // The screen point where the pointer puts the dragged part's position at world point `at`.
  glm::vec2 PointerFor(const glm::vec3& at, const glm::vec3& offset) const;
  LevelController* CurrentLevel() const;

  Summary m_summary;
  bool m_done = false;
  bool m_failedLevel = false;
  bool m_endHeard = false;
  double m_levelStartedAt = 0;
  int m_partsHandled = 0;
  glm::vec2 m_pointer{0};
  mutable engine::Ref<PlayerController> m_controller;
  std::string m_answering;  // the panel last tapped, until another is on top
  double m_answeredAt = -1;
  int m_attempt = 0;
  std::string m_answer;
  std::size_t m_overlayTurn = 0;
  std::string m_tappedAnswer;  // what the last tap on the current screen answers, until it is counted
  engine::Ref<UiTapper> m_tapper;
  engine::Subscription<> m_onEndLevel;
};
