/*
 * Takes a crystal from the popped bubble to the player's balance. SpawnCrystal() checks the
 * level's limit, then either settles the crystal at once or launches a flight whose callback
 * settles it on landing. Both ways meet in CheckCrystalsInFlight(), which credits, raises the
 * landing event, pulses the counter and detects the level's last crystal. The two counters and
 * isFlight describe one level and start afresh at each level start.
 */
#include "effects/CoinManager.h"

#include <memory>
#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "content/UiDataConfig.h"
#include "effects/CollectController.h"
#include "effects/EffectManager.h"
#include "effects/EffectPlayer.h"
#include "effects/EffectsSpawner.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "engine/physics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "feedback/AudioManager.h"
#include "gameplay/LevelFlowEvents.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "effects/EffectsRunStats.h"
#include "gameplay/CrystalFlights.h"
#include "gameplay/PopItCrystals.h"
#include "ui_framework/GameUiManager.h"

namespace Effects {
namespace {

void CheckVersion(int version) {
  if (version < 1 || version > 5) throw std::out_of_range("levelRewardVersion is out of range: " + std::to_string(version));
}


}  // namespace

void CoinManager::Inject(engine::di::Resolver& resolver) {
  collectController = resolver.TryResolve<Vantorel::Core::Effects::CollectEffect::CollectController>();
  uiManager = resolver.TryResolve<GameUiManager>();
  effectManager = resolver.TryResolve<Vantorel::Core::Effects::EffectManager>();
  // Held lazily, unlike the others, and asked for on each use; CurrentLevel() turns a missing
  // manager into a null level.
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
  crystalFlights = resolver.TryResolve<CrystalFlights>();
  runStats = resolver.TryResolve<EffectsRunStats>();
}

LevelController* CoinManager::CurrentLevel() const {
  LevelManager* manager = m_levelManager.Get();
  return manager ? manager->CurrentLevel() : nullptr;
}

void CoinManager::Awake() {
  effectsSpawner = GetGameObject().GetComponent<EffectsSpawner>();
  // Subscribed from Awake() to OnDestroy(), so merely disabling the component does not stop
  // crystals from being handled.
  m_onSpawnCrystal = {PopItCrystals::OnSpawnCrystal, [this](engine::Transform& from) { SpawnCrystal(from); }};
  m_onLevelStarted = {LevelFlowEvents::OnLevelStarted, [this](int) { ResetLevel(); }};
}

void CoinManager::OnDestroy() {
  m_onSpawnCrystal.Reset();
  m_onLevelStarted.Reset();
}

void CoinManager::SetCoinPanel(engine::GameObject* panel) { coinPanel = panel; }

// The counter a panel pointed at, else the object of the counter's name on screen.
engine::GameObject* CoinManager::CoinPanel() {
  if (engine::GameObject* set = coinPanel.Get()) return set;
  // The first object of that name decides: if it is inactive the answer is null, and the search
  // does not go on to another. The find is not stored, so the walk over all rects repeats until
  // SetCoinPanel() is called.
  for (engine::ui::RectTransform* rect : engine::GameObject::FindObjectsOfType<engine::ui::RectTransform>())
    if (rect->GetGameObject().Name() == kCoinPanelName) return rect->GetGameObject().ActiveInHierarchy() ? &rect->GetGameObject() : nullptr;
  return nullptr;
}

void CoinManager::Reset() {
  // The event is static, so this drops the listeners of every subscriber, not just those of this
  // object.
  OnStartFly.Clear();
  ResetLevel();
}

// A level starts with no crystal launched; a level without crystals expects none.
void CoinManager::ResetLevel() {
  crystalsCounter = 0;
  landedInLevel = 0;
  const LevelController* level = CurrentLevel();
  // True here means that crystals are still expected, not that one is in the air. A level with 3
  // crystals starts true, one with 0 starts false, and no level at all counts as true.
  isFlight = !level || level->CountCrystal() > 0;
}

// True tells SpawnCrystal() that the crystal is already settled, without a flight. It is credited
// and announced, but crystalsCounter is not raised and OnStartFly is not sent.
bool CoinManager::ProcessCrystals() {
  const TesseraGameConfig& settings = GameSettings::Current();
  CheckVersion(settings.levelRewardVersion);
  if (!settings.IsWithoutCurrencyVersion()) return false;
  CheckCrystalsInFlight(0);
  return true;
}

bool CoinManager::IsFlight() const {
  const TesseraGameConfig& settings = GameSettings::Current();
  CheckVersion(settings.levelRewardVersion);
  if (settings.IsWithoutCurrencyVersion()) return false;
  const EffectsSpawner* spawner = effectsSpawner.Get();
  // Stays true from the start of a level with crystals until the last expected one lands, and also
  // while the spawner is animating.
  return (spawner && spawner->IsInAnimation()) || isFlight;
}

void CoinManager::SpawnCrystal(engine::Transform& from) {
  // Counted before the limit is tested, so the summary includes bubbles that yield no crystal.
  if (runStats) ++runStats->crystalBubblesPopped;
  const LevelController* level = CurrentLevel();
  // With a maximum of 3, the fourth pop ends here, with no sound, flight or credit. Without a
  // level there is no limit.
  if (level && crystalsCounter >= level->GetCountMaxCrystal()) return;
  if (ProcessCrystals()) return;
  // Raised before any landing can be handled, because CheckCrystalsInFlight() compares the
  // landings with it.
  ++crystalsCounter;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundPopItCrystal();
  OnStartFly.Raise();
  if (runStats) ++runStats->launched;

  engine::GameObject* panel = CoinPanel();
  // Without a target or a flight controller the crystal lands at once, so the player still gets
  // its value and the level can still see its last landing. The warning is logged once per
  // manager.
  if (!collectController || !panel) {
    if (!m_warnedNoCounter)
      engine::Log::Warning(std::string("CoinManager: no crystal counter \"") + kCoinPanelName +
                           "\" on screen or no collect flights; crystals are credited without a flight");
    m_warnedNoCounter = true;
    if (runStats) ++runStats->landed;
    CheckCrystalsInFlight(0);
    return;
  }
  engine::GameObject* start = engine::GameObject::Create("Crystal Start");
  start->GetTransform().SetPosition(from.Position() + glm::vec3(0, 0, -0.25f));
  // A child of the panel, so the target moves with the counter during the flight.
  engine::GameObject* end = engine::GameObject::Create("Crystal End", &panel->GetTransform());
  end->GetTransform().SetLocalPosition(glm::vec3(0, 0, -endPointDistance));

  auto ticket = crystalFlights ? crystalFlights->TakeOff() : std::make_shared<CrystalFlights::Ticket>();
  // The callback may run after this manager is destroyed, so it holds a Ref and not a bare this.
  engine::Ref<CoinManager> self(this);
  collectController->ResourceFlight(Vantorel::Core::Effects::CollectEffect::CollectTypeFly::WorldToUi,
                                    start->GetTransform(), end->GetTransform(), 1, nullptr, nullptr,
                                    [self, ticket, stats = runStats](float val) {
                                      // The ticket is shared with the callback and marked at its
                                      // end, so a repeated call for the same crystal credits
                                      // nothing more.
                                      if (ticket->Landed()) return;
                                      if (stats) ++stats->landed;
                                      if (CoinManager* manager = self.Get())
                                        manager->CheckCrystalsInFlight(val);
                                      else
                                        Credit(stats);
                                      ticket->Land();
                                    });
  // Both points are temporary objects, removed after 1.5 seconds; the end point may already have
  // gone with its panel, which is why DestroyLater() tests each Ref.
  engine::StartRoutine(*this, DestroyLater(engine::Ref<engine::GameObject>(start), engine::Ref<engine::GameObject>(end)));
}

engine::Routine CoinManager::DestroyLater(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> end) {
  co_await engine::WaitSeconds(kTemporaryPointsLifetime);
  if (start) engine::GameObject::Destroy(start.Get());
  if (end) engine::GameObject::Destroy(end.Get());
}

// Static, so that a flight can still pay out when its manager is gone. Without the data manager,
// config or player, nothing is credited.
void CoinManager::Credit(EffectsRunStats* runStats) {
  const Game::DataManager* data = Game::DataManager::Instance();
  const UiDataConfig* config = data ? data->UiDataConfig() : nullptr;
  PlayerData* player = data ? data->PlayerData() : nullptr;
  if (!config || !player) return;
  const bool counts = GameSettings::Current().IsWithCurrencyVersion();
  player->AddCrystals(config->CoinValue());
  // The balance grows in either version, but the run's total counts only crystals earned in the
  // version with currency.
  if (counts && runStats) runStats->credited += config->CoinValue();
}

void CoinManager::CheckCrystalsInFlight(float) {
  // Comes before the event, so a listener that reads the balance sees it after the credit.
  Credit(runStats);
  OnAnyCoinEndFly.Raise();
  PlayLandPulse();
  // the last expected crystal is the last of the level's count to land, not any landing after
  // the count was reached
  ++landedInLevel;
  const LevelController* level = CurrentLevel();
  // With 3 crystals expected and launched, the second landing gives 3, 3 and 2 and passes by; the
  // third gives 3, 3 and 3 and raises OnEndFly. Clearing isFlight keeps it from being raised again
  // in this level.
  if (level && crystalsCounter == level->CountCrystal() && landedInLevel == crystalsCounter && isFlight) {
    isFlight = false;
    OnEndFly.Raise();
  }
}

// The counter answers each landing with a small pulse, drawn just in front of the camera.
void CoinManager::PlayLandPulse() {
  engine::GameObject* panel = coinPanel.Get() ? coinPanel.Get() : CoinPanel();
  engine::Camera* camera = engine::Camera::Main();
  if (!effectManager || !panel || !camera) return;
  const glm::vec3 pixel = panel->GetTransform().Position();
  // The panel's x and y are taken as screen pixels, with 4 as the depth from the camera.
  const glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(pixel.x, pixel.y, 4.0f));
  effectManager->PlayEffect("VFX_Crystal_Land", nullptr, at);
}

void CoinManager::PlayTextTitleEffect(engine::Transform& transform) {
  if (!effectManager) return;
  // The scale goes on the returned player; a null one leaves the title without the effect.
  if (auto* player = effectManager->PlayEffect("Points1k", &transform, glm::vec3(0)))
    player->GetTransform().SetLocalScale(glm::vec3(250));
}

}  // namespace Effects
