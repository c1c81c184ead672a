#pragma once
#include <deque>
#include <string>

#include <glm/vec2.hpp>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Taps UI the way a finger would: it finds an element by its object path ("SettingsPanel/Dummy/
// Content/Card/Button", in whichever loaded scene holds it), takes the middle of its rectangle on
// the screen, and presses and releases there through injected pointer events, one frame apart.
// What reacts is up to the UI ray cast: a button that is covered or not interactable does nothing.
// A swipe presses in the middle of the element and moves the finger by an offset over a few frames
// before letting go, as a finger pages a list.
class UiTapper : public engine::Component {
 public:
  // Queued; taps and swipes run one after the other.
  void Tap(std::string objectPath);
  // An element that has no path of its own (one of many cells of the same name).
  void Tap(engine::GameObject& object);
  void Swipe(std::string objectPath, glm::vec2 offset);
  int TapsDone() const { return m_done; }
  int TapsMissed() const { return m_missed; }  // the path named nothing on the screen
  bool IsIdle() const { return m_queue.empty() && !m_busy; }

  static engine::GameObject* FindInLoadedScenes(const std::string& objectPath);
  // The middle of the element's rectangle in screen pixels; false when it has no rectangle.
  static bool ScreenPoint(const engine::GameObject& object, glm::vec2& out);

 protected:
  void Update() override;

 private:
  struct Gesture {
    std::string path;
    engine::Ref<engine::GameObject> object;  // when there is no path
    glm::vec2 offset{0};                     // zero: a tap
  };
  static engine::Routine Press(engine::Ref<UiTapper> self, glm::vec2 at, glm::vec2 offset);
  void Queue(Gesture gesture);
  void KeepNextFrameShort() const;

  std::deque<Gesture> m_queue;
  bool m_busy = false;
  int m_done = 0;
  int m_missed = 0;
};
