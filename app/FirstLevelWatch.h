#pragma once

#include "engine/core/Component.h"

namespace app {

// Notes when the first playable level frame is shown: the first frame that ends with a level in
// play. With m_quitWhenSeen the run ends right after that frame (--quit-at-first-level).
class FirstLevelWatch : public engine::Component {
 public:
  bool m_quitWhenSeen = false;

  bool Seen() const { return m_seen; }
  double StartupMilliseconds() const { return m_startupMs; }

 protected:
  void LateUpdate() override;

 private:
  bool m_seen = false;
  double m_startupMs = 0;
};

}  // namespace app
