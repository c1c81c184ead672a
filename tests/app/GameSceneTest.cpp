#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameRunner.h"
#include "app/GameStartup.h"
#include "content/LevelData.h"
#include "core/InitHelper.h"
#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PrefsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/FPS.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "publisher/AdOverlay.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraAdsManager.h"
#include "publisher/TesseraSdk.h"

namespace app::test {
namespace {

// The game as it starts in the window, from its scene files: the SDK with simulated ads on screen,
// the loading scene, then the game scene with its first level and the game panel over it; the
// pointer goes in where the window shell puts it.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = std::filesystem::temp_directory_path() / ("pop-scene-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->dataPath = data_.string();
    facts->width = 540;
    facts->height = 960;
    engine_.SetAppFacts(std::move(facts));
    engine_.AddService(std::make_unique<engine::PrefsService>(engine_, engine::PrefsStore::InMemory()));
    GameRunner::RegisterEngineTypes();
    GameStartup::RegisterGameTypes();
    PublisherOptions options;
    options.ads.interstitialSeconds = 30;  // longer than anything the test does while it shows
    options.ads.interstitialSessionDelaySeconds = 0;
    options.ads.interstitialLevelsCompletedFirst = 0;
    options.ads.interstitialPacingSeconds = 0;
    ASSERT_TRUE(TesseraSdk::Start(options).ok);
    Vantorel::Core::InitHelper::Init();
    GameStartup::InstallServices(engine_);
    GameStartup::RegisterScenes(engine_, [this] {
      manager_ = engine::GameObject::FindObjectOfType<LevelManager>();
      manager_->GenerateCurrentLevel();
    });
    engine_.Scenes().LoadScene(GameStartup::kLoadingScene);
    ASSERT_TRUE(engine_.StepUntil([this] { return manager_ && manager_->CurrentLevel(); }, 10));
    engine_.StepUntil([] { return false; }, 2);  // the parts drop into the tray
  }
  void TearDown() override {
    JellyAnimation::Seq().Kill();
    LevelAnimation::Seq().Kill();
    std::filesystem::remove_all(data_);
  }

  ContainerPopIt& FirstPart() { return *manager_->CurrentLevel()->ContainerPopIts().front(); }
  glm::vec2 ScreenOf(const glm::vec3& world) const {
    return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
  }
  void Pointer(void (engine::InputService::*event)(glm::vec2, std::int64_t), glm::vec2 at) {
    (engine::Input::Injector().*event)(at, engine::InputService::kMousePointer);
    engine_.Step();
  }
  // Presses on the part, carries it onto its zone over a few frames and lets go.
  void DragOntoZone(ContainerPopIt& part) {
    const glm::vec2 from = ScreenOf(part.GetTransform().Position());
    const glm::vec2 to = ScreenOf(part.FinishPosition());
    Pointer(&engine::InputService::PointerDown, from);
    for (int i = 1; i <= 8; ++i) Pointer(&engine::InputService::PointerMove, from + (to - from) * (i / 8.0f));
    Pointer(&engine::InputService::PointerUp, to);
    engine_.StepFrames(20);
  }
  glm::vec2 CrossAt() {
    AdOverlay* overlay = TesseraSdk::Runtime().Overlay();
    const engine::Rect rect = engine::ui::RectTransform::Of(overlay->CloseButton()->GetGameObject()).WorldRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  bool AdShown() { return TesseraSdk::Runtime().Overlay()->IsShown(); }

  std::filesystem::path data_;
  engine::Engine engine_;
  LevelManager* manager_ = nullptr;
};

TEST_F(GameSceneTest, NothingUnderARunningAdMovesAndItsCrossClosesIt) {
  for (int heldFrames : {0, 40}) {
    SCOPED_TRACE(heldFrames);
    TesseraAdsManager::LaunchInterstitialNewLevel();  // the game has tried it as well, for its first level
    engine_.Step();
    ASSERT_TRUE(AdShown());
    ContainerPopIt& part = FirstPart();
    const glm::vec3 resting = part.GetTransform().Position();
    DragOntoZone(part);
    EXPECT_FALSE(part.IsUse());
    EXPECT_EQ(part.GetTransform().Position(), resting);

    engine::LogCapture log;
    Pointer(&engine::InputService::PointerDown, CrossAt());
    engine_.StepFrames(heldFrames);
    Pointer(&engine::InputService::PointerUp, CrossAt());
    EXPECT_TRUE(log.Contains("Ads: interstitial ad at ad_interstitial_new_level closed early"));
    engine_.Step();
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(part.GetTransform().Position(), resting);
  }
  ContainerPopIt& part = FirstPart();
  DragOntoZone(part);  // with the ad gone the same drag places the part
  EXPECT_TRUE(part.IsUse());
}

// A session reads the recipes of the levels it plays: the first, and the next one, made ahead while
// the first is played. Every other shipped recipe stays on disk.
TEST_F(GameSceneTest, OnlyTheRecipesOfTheLevelsAboutToBePlayedAreRead) {
  const LevelData* catalogue = manager_->LevelData();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_GE(catalogue->m_levels.size(), 2u);
  const std::string recipes = "Levels/Recipes";
  std::set<std::string> read;
  size_t shipped = 0;
  for (std::filesystem::path file : engine::FileSource::List(engine_.Assets().Root() / recipes)) {
    const std::string path = recipes + "/" + file.replace_extension("").generic_string();
    ++shipped;
    if (engine_.Assets().IsLoaded(path)) read.insert(path);
  }
  EXPECT_GT(shipped, 100u);
  EXPECT_EQ(read, (std::set<std::string>{catalogue->m_levels[0].m_selectLevel.Path(), catalogue->m_levels[1].m_selectLevel.Path()}));
}

// The frame-rate overlay belongs to the game scene: F3 brings it up over the game and takes it away.
// Its label stands on a pale plate that reaches past the text, whatever the table underneath.
TEST_F(GameSceneTest, F3ShowsTheFrameRateOnItsPlateOverTheGame) {
  FPS* fps = engine::GameObject::FindObjectOfType<FPS>();
  ASSERT_NE(fps, nullptr);
  auto& input = engine_.Service<engine::InputService>();
  input.KeyDown(engine::KeyCode::F3);
  engine_.Step();
  input.KeyUp(engine::KeyCode::F3);
  engine_.Step();
  ASSERT_TRUE(fps->Visible());
  engine::Transform* label = fps->GetTransform().Find("FPS Overlay/Label");
  engine::Transform* plate = fps->GetTransform().Find("FPS Overlay/Plate");
  ASSERT_TRUE(label && plate);
  EXPECT_EQ(label->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), fps->Label());
  const engine::Rect text = engine::ui::RectTransform::Of(label->GetGameObject()).WorldRect();
  const engine::Rect back = engine::ui::RectTransform::Of(plate->GetGameObject()).WorldRect();
  const float textWidth = label->GetGameObject().GetComponent<engine::ui::Text>()->PreferredWidth();
  EXPECT_EQ(back.y, text.y);
  EXPECT_EQ(back.height, static_cast<float>(FPS::FontSize(960)));
  EXPECT_GT(back.width, textWidth);
  EXPECT_LT(back.width, 540);
  EXPECT_EQ(back.YMax(), 960);
  input.KeyDown(engine::KeyCode::F3);
  engine_.Step();
  EXPECT_FALSE(fps->Visible());
  EXPECT_FALSE(fps->GetTransform().Find("FPS Overlay")->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace app::test
