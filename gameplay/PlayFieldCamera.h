#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Rect.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "gameplay/PlayFieldFraming.h"

class LevelManager;
class PlayField;

// Puts the camera it sits beside where the current level's play field fills the screen that the
// safe area and the heads-up bands leave free. It frames again when the level, the screen size,
// the safe area or the set of bands changes, and otherwise leaves the camera where it is: the
// heads-up clips that play during a level never move the toy under the player's finger.
class PlayFieldCamera : public engine::Component, public engine::di::Injectable {
 public:
  // The game scene's level manager, from the container: its current level is the one framed.
  engine::di::Lazy<LevelManager> m_levelManager;
  void Inject(engine::di::Resolver& resolver) override;

  float widthFill = 0.85f;
  float heightFill = 0.94f;

  // Frames at once, whatever changed; false when there is no camera or no level.
  bool Frame();
  const PlayFieldFraming::Result& LastFraming() const { return m_last; }

  static const engine::FieldTable<PlayFieldCamera>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void LateUpdate() override;

 private:
  // What the framing depends on; identities are compared, never followed.
  struct Key {
    const void* field = nullptr;
    int width = 0, height = 0;
    engine::Rect safeArea;
    std::vector<const void*> bands;
    friend bool operator==(const Key&, const Key&) = default;
  };
  Key CurrentKey() const;
  const PlayField* CurrentField() const;

  Key m_key;
  PlayFieldFraming::Result m_last;
};
