#include "bot/LevelBot.h"

#include <algorithm>
#include <iterator>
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
#include "bot/UiTapper.h"
#include "content/BaseSkinItem.h"
#include "engine/ui/RectTransform.h"
#include "screens/CustomizePanel.h"
#include "screens/ShopItem.h"
#include "screens/SimpleCollectionItem.h"
#include "screens/SimpleCollectionPanel.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Image.h"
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
constexpr double kDeviceFrame = 1.0 / 60.0;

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

constexpr double kRetapAfter = 1.5;  // a screen still there this long after a tap is tapped again
constexpr double kOverlayWait = 5.0;

// Screens the bot only closes: they offer nothing.
bool IsOverlay(const std::string& panel) {
  return panel == GameScenes::RateUsPanel || panel == GameScenes::SettingsPanel ||
         panel == GameScenes::CustomizePanel || panel == GameScenes::SimpleCollectionPanel ||
         panel == GameScenes::RankCollectionPanel || panel == GameScenes::ProgressWithRanksPanel ||
         panel == GameScenes::ProgressWithRanksAndSimplesPanel || panel == GameScenes::RankRewardFlyingPanel ||
         panel == GameScenes::NetworkErrorPanel;
}

// The buttons that give each answer, most fitting first; a screen with one button takes it for all.
// Then whatever else the screen offers, so a screen that allows only one way out (the first bonus
// level is free and cannot be declined) is still answered.
std::vector<std::string> ButtonsFor(const std::string& answer) {
  std::vector<std::string> names;
  if (answer == "buy") names = {"CoinButton", "Buy", "Cell0", "PlayFreeButton", "PlayAdButton", "SaveButton"};
  if (answer == "ad") names = {"AdButton", "Ad", "PlayAdButton", "PlayFreeButton", "SaveButton", "Cell1"};
  if (answer == "skip") names = {"NoThanks", "Skip"};
  if (answer == "close") return {"Close", "Button"};
  if (answer == "rate") return {"Stars/Star4", "Rate", "Close"};
  for (const char* last : {"NextButton", "Play", "PlayFreeButton", "NoThanks", "Button"}) names.emplace_back(last);
  return names;
}

// What a tap on the button of that name answers, whichever answer the bot was after: a fallback that
// pays crystals is a purchase, not the ad the bot wanted.
std::string AnswerOf(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  for (const char* buy : {"CoinButton", "Buy", "Cell0"})
    if (name == buy) return "buy";
  for (const char* ad : {"AdButton", "Ad", "PlayAdButton", "SaveButton", "Cell1"})
    if (name == ad) return "ad";
  if (name == "NoThanks" || name == "Skip") return "skip";
  if (name == "Close") return "close";
  if (name == "Rate" || name.starts_with("Star")) return "rate";
  return "continue";
}

// The path of the screen's button of that name, on its card or beside it; empty when there is none.
std::string ActiveButton(const std::string& panel, const std::string& name) {
  for (const char* folder : {"/Dummy/Content/Card/", "/Dummy/Content/", "/Dummy/Content/Card/Cells/", "/Dummy/Content/Sheet/"}) {
    const std::string path = panel + folder + name;
    engine::GameObject* found = UiTapper::FindInLoadedScenes(path);
    if (found && found->ActiveInHierarchy()) return path;
  }
  return {};
}

// The overlays the heads-up display opens, in the order the bot visits them, with the name their
// button has on the display (the bottom buttons stand on the left or the right, as the remote
// settings place them).
struct TourStop {
  const char* panel;
  const char* button;
};
constexpr TourStop kTour[] = {{GameScenes::SettingsPanel, "GamePanel/Dummy/Top/Settings"},
                              {GameScenes::CustomizePanel, "Shop"},
                              {GameScenes::SimpleCollectionPanel, "Collection"},
                              {GameScenes::ProgressWithRanksAndSimplesPanel, "RankSimples"},
                              {GameScenes::ProgressWithRanksPanel, "RankProgress"}};

bool Shown(const std::string& path) {
  engine::GameObject* found = UiTapper::FindInLoadedScenes(path);
  return found && found->ActiveInHierarchy();
}

template <class T>
T* PanelComponent(const std::string& panel) {
  engine::GameObject* root = UiTapper::FindInLoadedScenes(panel);
  return root ? root->GetComponent<T>() : nullptr;
}

constexpr const char* kFinishButton = "GamePanel/Dummy/Bottom/FinishButton";
}  // namespace

void LevelBot::Awake() {
  m_onEndLevel = {LevelController::OnEndLevel, [this] { m_endHeard = true; }};
}

GameUiManager* LevelBot::Ui() const { return m_uiManager.Get(); }

UiTapper& LevelBot::Tapper() {
  if (!m_tapper) m_tapper = GetGameObject().AddComponent<UiTapper>();
  return *m_tapper;
}

std::string LevelBot::DrawChoice() {
  if (m_choice != "mix") return m_choice;
  static const char* const kChoices[] = {"skip", "buy", "ad"};
  return kChoices[engine::Engine::Current().GetRandom().Index(3)];
}

bool LevelBot::AnswerScreen() {
  GameUiManager* ui = Ui();
  if (!ui) return false;
  const std::string current = ui->CurrentPanel();
  if (current != m_answering) CountAnswer();
  // loading, or loaded and about to be shown
  if (ui->IsLoading(current) || (ui->IsInited(current) && !ui->IsOpened(current) && !ui->IsHiding(current))) return true;
  if (current.empty() || current == GameScenes::GamePanel || !ui->IsOpened(current)) {
    m_answering.clear();
    return false;
  }
  if (ui->IsInAnimation() || ui->IsLoading(current) || !Tapper().IsIdle()) return true;
  const double now = engine::Time::GameTime();
  const bool again = current == m_answering;
  if (again && now - m_answeredAt < kRetapAfter) return true;
  // a screen still there after a tap did not take that answer: the next of its buttons is tried
  m_attempt = again ? m_attempt + 1 : 0;
  if (!again) m_answer = current == GameScenes::RateUsPanel ? "rate" : IsOverlay(current) ? "close" : DrawChoice();
  const std::string& answer = m_answer;
  std::vector<std::string> paths;
  for (const std::string& name : ButtonsFor(answer))
    if (std::string path = ActiveButton(current, name); !path.empty()) paths.push_back(path);
  if (!paths.empty()) {
    const std::string path = paths[static_cast<size_t>(m_attempt) % paths.size()];
    Tapper().Tap(path);
    if (answer == "rate" && path.ends_with("/Rate")) m_summary.uses["rate"] += 1;
    if (!again) m_summary.screens[current] += 1;
    m_tappedAnswer = AnswerOf(path);
    m_answering = current;
    m_answeredAt = now;
    return true;
  }
  if (!again) engine::Log::Warning("LevelBot: the screen " + current + " has no button to answer " + answer);
  m_answering = current;
  m_answeredAt = now;
  return true;
}

void LevelBot::CountAnswer() {
  if (m_tappedAnswer.empty()) return;
  m_summary.answers[m_tappedAnswer] += 1;
  m_tappedAnswer.clear();
}

// The next button that a full stress bar shows on the heads-up panel.
void LevelBot::TapNextButton() {
  engine::GameObject* next = UiTapper::FindInLoadedScenes("GamePanel/Dummy/Bottom/NextButton");
  if (!next || !next->ActiveInHierarchy() || !Tapper().IsIdle()) return;
  Tapper().Tap("GamePanel/Dummy/Bottom/NextButton");
  m_summary.answers["next"] += 1;
}

std::string LevelBot::HudButton(const std::string& panel) {
  for (const TourStop& stop : kTour) {
    if (panel != stop.panel) continue;
    if (Shown(stop.button)) return stop.button;
    for (const char* side : {"Left", "Right"})
      if (std::string path = std::string("GamePanel/Dummy/Bottom/Buttons/") + stop.button + side; Shown(path)) return path;
  }
  return {};
}

engine::Routine LevelBot::Until(engine::Ref<LevelBot> self, std::function<bool()> done, double seconds) {
  const double until = engine::Time::GameTime() + seconds;
  while (self && engine::Time::GameTime() < until && !done()) co_await engine::NextFrame();
}

engine::Routine LevelBot::Taps(engine::Ref<LevelBot> self, double seconds) {
  // named, not a temporary of the co_await: the compiler frees such temporaries twice
  std::function<bool()> idle = [self] { return !self || self->Tapper().IsIdle(); };
  co_await Until(self, idle, seconds);
}

namespace {

constexpr const char* kGearMenu = "GamePanel/Dummy/Top/Settings/Menu";

// The gear's buttons are out: a fanned-out button takes taps only once it has arrived.
bool FanIsOpen() {
  engine::GameObject* menu = UiTapper::FindInLoadedScenes(kGearMenu);
  const engine::ui::Image* button = menu ? menu->GetComponent<engine::ui::Image>() : nullptr;
  return button && button->RaycastTarget();
}

}  // namespace

engine::Routine LevelBot::OpenOverlay(engine::Ref<LevelBot> self) {
  GameUiManager* ui = self->Ui();
  if (!ui) co_return;
  // after a screen the display comes back with its buttons a moment later
  std::function<bool()> displayShown = [] {
    return std::any_of(std::begin(kTour), std::end(kTour), [](const TourStop& stop) { return !HudButton(stop.panel).empty(); });
  };
  co_await Until(self, displayShown, kOverlayWait);
  for (std::size_t tried = 0; self && tried < std::size(kTour); ++tried) {
    const std::string panel = kTour[self->m_overlayTurn++ % std::size(kTour)].panel;
    const std::string button = HudButton(panel);
    if (button.empty()) continue;  // this version of the display has no way there
    // the display may still be sliding in: a tap that did not take is tried again
    std::function<bool()> onTop = [ui, panel] { return ui->CurrentPanel() == panel; };
    std::function<bool()> settled = [ui, panel] { return ui->IsOpened(panel) && !ui->IsInAnimation(); };
    std::string target = button;
    const bool throughGear = panel == GameScenes::SettingsPanel;
    if (throughGear) {
      // the gear fans its buttons out; the menu among them leads on to the settings dialog
      std::function<bool()> fanned = [] { return FanIsOpen(); };
      if (!FanIsOpen()) self->Tapper().Tap(button);
      co_await Until(self, fanned, kOverlayWait);
      if (!self) co_return;
      target = kGearMenu;
    }
    for (int attempt = 0; self && attempt < 3 && ui->CurrentPanel() != panel; ++attempt) {
      self->Tapper().Tap(target);
      co_await Until(self, onTop, kRetapAfter);
    }
    if (!self) co_return;
    if (ui->CurrentPanel() != panel) {
      engine::Log::Warning("LevelBot: " + button + " did not open " + panel);
      co_return;
    }
    co_await Until(self, settled, kOverlayWait);
    co_await UseOverlay(self, panel);
    const double until = engine::Time::GameTime() + 2 * kOverlayWait;
    while (self && engine::Time::GameTime() < until && self->AnswerScreen()) co_await engine::NextFrame();
    if (self && throughGear && FanIsOpen()) {
      // the gear folds its buttons back, so the display is as the bot found it
      co_await Taps(self, kOverlayWait);
      if (self) self->Tapper().Tap(button);
    }
    co_return;
  }
}

engine::Routine LevelBot::UseOverlay(engine::Ref<LevelBot> self, std::string panel) {
  if (panel == GameScenes::SettingsPanel) co_await UseSettings(self);
  if (panel == GameScenes::CustomizePanel) co_await UseCustomize(self);
  if (panel == GameScenes::SimpleCollectionPanel) co_await UseAlbum(self);
}

// Both switches off and on again: the player's settings end as they were.
engine::Routine LevelBot::UseSettings(engine::Ref<LevelBot> self) {
  for (int round = 0; round < 2; ++round)
    for (const char* name : {"Sound", "Vibration"}) self->Tapper().Tap(std::string("SettingsPanel/Dummy/Content/Card/") + name + "/Toggle");
  const int before = self->Tapper().TapsDone();
  co_await Taps(self);
  if (!self) co_return;
  const int done = self->Tapper().TapsDone() - before;
  self->m_summary.uses["sound"] += (done + 1) / 2;
  self->m_summary.uses["haptics"] += done / 2;
}

// An open skin that is not in use, if the wardrobe has one.
engine::Routine LevelBot::UseCustomize(engine::Ref<LevelBot> self) {
  auto* customize = PanelComponent<CustomizePanel>(GameScenes::CustomizePanel);
  if (!customize) co_return;
  for (ShopItem* cell : customize->Cells()) {
    BaseSkinItem* skin = cell->GetBaseSkinItem();
    if (cell->GetShopItemType() != ShopItemType::NonActive || !skin) continue;
    self->Tapper().Tap(cell->GetGameObject());
    co_await Taps(self);
    if (!self) co_return;
    co_await Frames(2);
    if (!self) co_return;
    if (cell && cell->GetShopItemType() == ShopItemType::Active) {
      self->m_summary.uses["skin"] += 1;
      self->m_summary.skinSelected = skin->Name();
      // read back from the preferences store; the next level's try-on of a reward skin, or a later
      // reward, may select another before the run ends
      self->m_summary.skinSelectedStored = skin->IsSelect();
    }
    co_return;
  }
}

// A page down and back, then the first saved simple played again and its replay finished at once:
// the album comes back over the level, to be closed.
engine::Routine LevelBot::UseAlbum(engine::Ref<LevelBot> self) {
  const std::string viewport = std::string(GameScenes::SimpleCollectionPanel) + "/Dummy/Content/Card/Viewport";
  engine::GameObject* view = UiTapper::FindInLoadedScenes(viewport);
  if (!view) co_return;
  const float page = engine::ui::RectTransform::Of(*view).WorldRect().height * 0.6f;
  // screen y points up: a finger going up pulls the lower rows into view
  for (float direction : {1.0f, -1.0f}) {
    self->Tapper().Swipe(viewport, {0, direction * page});
    co_await Taps(self);
    co_await engine::WaitSeconds(1.0);  // the list glides to a stop
    if (!self) co_return;
  }
  self->m_summary.uses["page"] += 1;
  auto* album = PanelComponent<SimpleCollectionPanel>(GameScenes::SimpleCollectionPanel);
  GameUiManager* ui = self->Ui();
  SimpleCollectionItem* saved = nullptr;
  for (const auto& cell : album ? album->Cells() : std::vector<engine::Ref<CollectionItem>>{})
    if ((saved = dynamic_cast<SimpleCollectionItem*>(cell.Get()))) break;
  if (!saved || !ui) co_return;
  self->Tapper().Tap(saved->GetGameObject());
  co_await Taps(self);
  std::function<bool()> finishShown = [] { return Shown(kFinishButton); };
  co_await Until(self, finishShown, kOverlayWait);
  if (!self || !Shown(kFinishButton)) co_return;
  self->m_summary.uses["simple"] += 1;
  co_await engine::WaitSeconds(0.5);
  if (!self) co_return;
  self->Tapper().Tap(kFinishButton);
  co_await Taps(self);
  const std::string panel = GameScenes::SimpleCollectionPanel;
  std::function<bool()> back = [ui, panel] { return ui->IsOpened(panel) && !ui->IsInAnimation(); };
  co_await Until(self, back, kOverlayWait);
}

void LevelBot::Start() { engine::StartRoutine(*this, Play(engine::Ref<LevelBot>(this))); }

void LevelBot::OnDestroy() { m_onEndLevel.Reset(); }

void LevelBot::Inject(engine::di::Resolver& resolver) {
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
  m_uiManager = engine::di::Lazy<GameUiManager>(resolver);
}

LevelController* LevelBot::CurrentLevel() const {
  LevelManager* manager = m_levelManager.Get();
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

// As many device frames of game time: longer frames, taken while the game only waits, end it sooner.
engine::Routine LevelBot::Frames(int count) {
  const double until = engine::Time::GameTime() + count * kDeviceFrame - kDeviceFrame / 2;
  for (int i = 0; i < count && engine::Time::GameTime() < until; ++i) co_await engine::NextFrame();
}

engine::Routine LevelBot::Play(engine::Ref<LevelBot> self) {
  co_await engine::NextFrame();
  // a bonus level accepted after the last counted level is played too
  while (self && (self->m_summary.levelsPlayed < self->m_levels ||
                  (self->CurrentLevel() && self->CurrentLevel()->IsBonusLevel()))) {
    self->m_levelStartedAt = engine::Time::GameTime();
    engine::Ref<LevelController> level(self->CurrentLevel());
    if (!level) {
      engine::Log::Error("LevelBot: there is no level to play");
      self->Finish(true);
      co_return;
    }
    self->m_endHeard = false;
    const bool bonus = level->IsBonusLevel();
    const int played = self->m_summary.levelsPlayed;
    if (!bonus && self->m_overlayEvery > 0 && played % self->m_overlayEvery == self->m_overlayEvery - 1) {
      co_await OpenOverlay(self);
      if (!self) co_return;
      // a replay started from an overlay ends with the level made again
      level = engine::Ref<LevelController>(self->CurrentLevel());
      self->m_levelStartedAt = engine::Time::GameTime();
      if (!level) {
        engine::Log::Error("LevelBot: there is no level to play after the overlay");
        self->Finish(true);
        co_return;
      }
    }
    if (!self) co_return;
    co_await PlayLevel(self, level);
    if (!self) co_return;
    // the game moves on through its screens; the level counts once it has
    while (self && !self->m_failedLevel && self->CurrentLevel() == level.Get() && level) {
      if (self->TimedOut()) self->m_failedLevel = true;
      self->AnswerScreen();
      co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (self->m_failedLevel) {
      engine::Log::Error(fmt::format("LevelBot: level {} did not end within {} s: {}", PlayerLevel(),
                                     self->m_maxSecondsPerLevel, Describe(level.Get())));
      self->Finish(true);
      co_return;
    }
    if (bonus)
      self->m_summary.bonusLevelsPlayed += 1;
    else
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
    self->TapNextButton();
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

namespace {
std::string CountsJson(const std::map<std::string, int>& counts) {
  std::string out = "{";
  for (const auto& [name, count] : counts) out += fmt::format("{}\"{}\": {}", out.size() > 1 ? ", " : "", name, count);
  return out + "}";
}
}  // namespace

std::string LevelBot::SummaryJson() const {
  return fmt::format(
      R"({{"levelsPlayed": {}, "levelsFailed": {}, "playerLevel": {}, "simulatedSeconds": {:.3f}, "bonusLevelsPlayed": {}, "botChoice": "{}", "screens": {}, "answers": {}, "uses": {}, "skinSelected": "{}", "skinSelectedStored": {}}})",
      m_summary.levelsPlayed, m_summary.levelsFailed, m_summary.playerLevel, m_summary.simulatedSeconds,
      m_summary.bonusLevelsPlayed, m_choice, CountsJson(m_summary.screens), CountsJson(m_summary.answers),
      CountsJson(m_summary.uses), m_summary.skinSelected, m_summary.skinSelectedStored);
}

bool LevelBot::WriteSummary(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  if (out) out << SummaryJson() << "\n";
  if (out) return true;
  engine::Log::Error("LevelBot: cannot write the summary to '" + path + "'");
  return false;
}
