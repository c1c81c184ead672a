#include "bot/LevelBot.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "content/DataManager.h"
#include "content/PlayerData.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ZoneItem.h"

namespace {
constexpr double kLayoutTime = 1.2;     // the parts drop into the tray
constexpr double kFlyBackWait = 0.45;   // a part dropped short is home again
constexpr int kSnapFrames = 14;         // the snap and the merge that follows
constexpr int kCorrectionFrames = 2;

bool Armed(const PopItItem& bubble) {
  const engine::BoxCollider* box = bubble.BoxCollider();
  return !bubble.IsUse() && box && box->Enabled() && bubble.GetGameObject().ActiveInHierarchy();
}

engine::InputService& Pointer() { return engine::Input::Injector(); }

// Where the part's own zone shows: the middle of its first drop box (the part lands in its finish
// place from anywhere over the box), or the finish place when the zone has none.
glm::vec3 ZoneCentre(const ContainerPopIt& part) {
  const ContainerZone* zone = part.Zone();
  const std::vector<ZoneItem*> items = zone ? zone->ZoneItems() : std::vector<ZoneItem*>{};
  const engine::BoxCollider* box = items.empty() ? nullptr : items.front()->BoxCollider();
  return box ? box->GetTransform().TransformPoint(box->Center()) : part.FinishPosition();
}

// Where a level stands, for the log of a level given up.
std::string Describe(const LevelController* level) {
  if (!level) return "the level is gone";
  int placed = 0, parts = 0, bubbles = 0, popped = 0, armed = 0;
  for (ContainerPopIt* part : level->ContainerPopIts()) {
    ++parts;
    placed += part->IsUse() ? 1 : 0;
    for (PopItItem* bubble : part->GetPopItItems()) {
      ++bubbles;
      popped += bubble->IsUse() ? 1 : 0;
      armed += Armed(*bubble) ? 1 : 0;
    }
  }
  return fmt::format("'{}', {} of {} parts placed, {} of {} bubbles popped, {} poppable",
                     level->GetGameObject().Name(), placed, parts, popped, bubbles, armed);
}

int PlayerLevel() {
  PlayerData* player = Game::DataManager::CurrentPlayerData();
  return player ? player->Level() : 0;
}
}  // namespace

void LevelBot::Awake() {
  m_onEndLevel = {LevelController::OnEndLevel, [this] { m_endHeard = true; }};
}

void LevelBot::Start() { engine::StartRoutine(*this, Play(engine::Ref<LevelBot>(this))); }

void LevelBot::OnDestroy() { m_onEndLevel.Reset(); }

LevelController* LevelBot::CurrentLevel() {
  LevelManager* manager = LevelManager::Instance();
  return manager ? manager->CurrentLevel() : nullptr;
}

bool LevelBot::TimedOut() const { return engine::Time::GameTime() - m_levelStartedAt > m_maxSecondsPerLevel; }

glm::vec2 LevelBot::ScreenOf(const glm::vec3& world) const {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

// The player controller holds a dragged part on the plane through its own object.
glm::vec2 LevelBot::PointerFor(const glm::vec3& at, const glm::vec3& offset) const {
  // the controller found last time while it still plays; a search of every object only otherwise
  const PlayerController* controller = m_controller.Get();
  if (!controller || !controller->IsActiveAndEnabled() || controller->IsPendingDestroy()) {
    controller = engine::GameObject::FindObjectOfType<PlayerController>();
    m_controller = const_cast<PlayerController*>(controller);
  }
  const float plane = controller ? controller->GetTransform().Position().z : 0.0f;
  return ScreenOf(glm::vec3(at.x - offset.x, at.y - offset.y, plane));
}

engine::Routine LevelBot::Frames(int count) {
  for (int i = 0; i < count; ++i) co_await engine::NextFrame();
}

engine::Routine LevelBot::Play(engine::Ref<LevelBot> self) {
  co_await engine::NextFrame();
  while (self && self->m_summary.levelsPlayed < self->m_levels) {
    self->m_levelStartedAt = engine::Time::GameTime();
    engine::Ref<LevelController> level(CurrentLevel());
    if (!level) {
      engine::Log::Error("LevelBot: there is no level to play");
      self->Finish(true);
      co_return;
    }
    self->m_endHeard = false;
    co_await PlayLevel(self, level);
    if (!self) co_return;
    // the game moves on by itself; the level counts once it has
    while (self && !self->m_failedLevel && CurrentLevel() == level.Get() && level) {
      if (self->TimedOut()) self->m_failedLevel = true;
      co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (self->m_failedLevel) {
      engine::Log::Error(fmt::format("LevelBot: level {} did not end within {} s: {}", PlayerLevel(),
                                     self->m_maxSecondsPerLevel, Describe(level.Get())));
      self->Finish(true);
      co_return;
    }
    self->m_summary.levelsPlayed += 1;
  }
  if (self) self->Finish(false);
}

engine::Routine LevelBot::PlayLevel(engine::Ref<LevelBot> self, engine::Ref<LevelController> level) {
  co_await engine::WaitSeconds(kLayoutTime);
  for (;;) {
    if (!self || !level) co_return;
    std::vector<ContainerPopIt*> waiting;
    for (ContainerPopIt* part : level->ContainerPopIts())
      if (!part->IsUse()) waiting.push_back(part);
    if (waiting.empty()) break;
    for (ContainerPopIt* part : waiting) {
      const int handled = ++self->m_partsHandled;
      const bool dropShort = self->m_shortDropEvery > 0 && handled % self->m_shortDropEvery == 0;
      co_await PlacePart(self, engine::Ref<ContainerPopIt>(part), dropShort);
      if (!self || !level) co_return;
      if (self->TimedOut()) {
        self->m_failedLevel = true;
        co_return;
      }
    }
  }
  co_await Frames(kSnapFrames);
  while (self && level && !self->m_endHeard) {
    if (self->TimedOut()) {
      self->m_failedLevel = true;
      co_return;
    }
    co_await Swipe(self, level);
  }
}

engine::Routine LevelBot::PlacePart(engine::Ref<LevelBot> self, engine::Ref<ContainerPopIt> part, bool dropShortFirst) {
  if (dropShortFirst) {
    co_await DragPart(self, part, 0.5f);
    co_await engine::WaitSeconds(kFlyBackWait);
  }
  co_await DragPart(self, part, 1.0f);
  co_await Frames(kSnapFrames);
}

// Presses on one of the part's bubbles (they lie on its pieces), then carries the part the given
// share of the way to the middle of its zone and lets go; at the full way it checks where the part
// really is first.
engine::Routine LevelBot::DragPart(engine::Ref<LevelBot> self, engine::Ref<ContainerPopIt> part, float share) {
  if (!self || !part || part->IsUse()) co_return;
  const std::vector<PopItItem*> bubbles = part->GetPopItItems();
  const glm::vec3 grip = bubbles.empty() ? part->GetTransform().Position() : bubbles.front()->GetTransform().Position();
  const glm::vec2 from = self->ScreenOf(grip);
  self->m_pointer = from;
  Pointer().PointerDown(from);
  co_await engine::NextFrame();
  if (!self || !part) co_return;
  const glm::vec3 offset = part->GetTransform().Position() - grip;
  const glm::vec3 aim = ZoneCentre(*part);
  const glm::vec2 to = from + (self->PointerFor(aim, offset) - from) * share;
  for (int i = 1; i <= self->m_dragFrames; ++i) {
    self->m_pointer = from + (to - from) * (static_cast<float>(i) / static_cast<float>(self->m_dragFrames));
    Pointer().PointerMove(self->m_pointer);
    co_await engine::NextFrame();
    if (!self || !part) co_return;
  }
  for (int i = 0; share >= 1 && i < kCorrectionFrames; ++i) {
    const glm::vec3 error = aim - part->GetTransform().Position();
    const glm::vec3 held = part->GetTransform().Position() - offset;
    self->m_pointer = self->PointerFor(held + glm::vec3(error.x, error.y, 0), glm::vec3(0));
    Pointer().PointerMove(self->m_pointer);
    co_await engine::NextFrame();
    if (!self || !part) co_return;
  }
  Pointer().PointerUp(self->m_pointer);
  co_await engine::NextFrame();
}

// One stroke over every bubble that can be popped now, a bubble a frame.
engine::Routine LevelBot::Swipe(engine::Ref<LevelBot> self, engine::Ref<LevelController> level) {
  std::vector<engine::Ref<PopItItem>> path;
  for (ContainerPopIt* part : level->ContainerPopIts())
    for (PopItItem* bubble : part->GetPopItItems())
      if (Armed(*bubble)) path.emplace_back(bubble);
  if (path.empty()) {
    co_await engine::NextFrame();  // refilling or turning over
    co_return;
  }
  glm::vec2 at = self->ScreenOf(path.front()->GetTransform().Position());
  Pointer().PointerDown(at);
  co_await engine::NextFrame();
  for (const auto& bubble : path) {
    if (!self || !level) co_return;
    if (!bubble) continue;
    at = self->ScreenOf(bubble->GetTransform().Position());
    Pointer().PointerMove(at);
    co_await engine::NextFrame();
  }
  Pointer().PointerUp(at);
  co_await engine::NextFrame();
}

void LevelBot::Finish(bool failed) {
  m_done = true;
  if (failed) m_summary.levelsFailed += 1;
  m_summary.playerLevel = PlayerLevel();
  m_summary.simulatedSeconds = engine::Time::GameTime();
  engine::Log::Info(fmt::format("LevelBot: {} levels played, {} failed", m_summary.levelsPlayed, m_summary.levelsFailed));
  if (m_quitWhenDone) engine::Engine::Current().RequestQuit();
}

std::string LevelBot::SummaryJson() const {
  return fmt::format(R"({{"levelsPlayed": {}, "levelsFailed": {}, "playerLevel": {}, "simulatedSeconds": {:.3f}}})",
                     m_summary.levelsPlayed, m_summary.levelsFailed, m_summary.playerLevel, m_summary.simulatedSeconds);
}

bool LevelBot::WriteSummary(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  if (out) out << SummaryJson() << "\n";
  if (out) return true;
  engine::Log::Error("LevelBot: cannot write the summary to '" + path + "'");
  return false;
}
