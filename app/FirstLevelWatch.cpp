/*
 * Looks for a level manager with a current level at each LateUpdate; the first hit stores the
 * startup time once and may request the quit.
 */
#include "app/FirstLevelWatch.h"

#include "app/ProcessClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/LevelManager.h"

namespace app {

void FirstLevelWatch::LateUpdate() {
  if (m_seen) return;
  const LevelManager* manager = engine::GameObject::FindObjectOfType<LevelManager>();
  if (!manager || !manager->CurrentLevel()) return;
  m_seen = true;
  m_startupMs = ProcessClock::MillisecondsSinceStart();
  if (m_quitWhenSeen) engine::Engine::Current().RequestQuit();
}

}  // namespace app
