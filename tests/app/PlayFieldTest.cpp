#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameRunner.h"
#include "app/GameStartup.h"
#include "core/InitHelper.h"
#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PrefsService.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelController.h"
#include "gameplay/PlayField.h"
#include "publisher/TesseraSdk.h"
#include "ui_framework/HudBand.h"

namespace app::test {
namespace {

struct ScreenCase {
  std::string name;
  int width, height;
  engine::Rect safeArea;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }

// The game from its scene files at one screen size, up to the first level with the heads-up
// display over it.
class PlayFieldTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& screen = GetParam();
    data_ = std::filesystem::temp_directory_path() / ("pop-field-" + screen.name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->dataPath = data_.string();
    facts->width = screen.width;
    facts->height = screen.height;
    facts->safeArea = screen.safeArea;
    engine_.SetAppFacts(std::move(facts));
    engine_.AddService(std::make_unique<engine::PrefsService>(engine_, engine::PrefsStore::InMemory()));
    GameRunner::RegisterEngineTypes();
    GameStartup::RegisterGameTypes();
    ASSERT_TRUE(TesseraSdk::Start(PublisherOptions{}).ok);
    Vantorel::Core::InitHelper::Init();
    GameStartup::InstallServices(engine_);
    GameStartup::RegisterScenes(engine_, [this] {
      manager_ = engine::GameObject::FindObjectOfType<LevelManager>();
      manager_->GenerateCurrentLevel();
    });
    engine_.Scenes().LoadScene(GameStartup::kLoadingScene);
    ASSERT_TRUE(engine_.StepUntil([this] { return manager_ && manager_->CurrentLevel(); }, 10));
    ASSERT_TRUE(engine_.StepUntil([] { return Vantorel::Core::Ui::HudBand::All().size() >= 2; }, 5));
    engine_.StepFrames(5);
  }
  void TearDown() override {
    JellyAnimation::Seq().Kill();
    LevelAnimation::Seq().Kill();
    std::filesystem::remove_all(data_);
  }

  // The current level's play field, the one the camera frames.
  const PlayField* Field() const { return manager_->CurrentLevel()->GetGameObject().GetComponent<PlayField>(); }
  // The play field as the main camera draws it, in screen pixels.
  engine::Rect FieldOnScreen() const {
    const PlayField* field = Field();
    const engine::Rect world = field->WorldBounds();
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 low = camera->WorldToScreenPoint({world.x, world.y, field->WorldZ()});
    const glm::vec3 high = camera->WorldToScreenPoint({world.XMax(), world.YMax(), field->WorldZ()});
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }

  std::filesystem::path data_;
  engine::Engine engine_;
  LevelManager* manager_ = nullptr;
};

// The toy, its frame and the tray it starts from lie inside the safe area, clear of every band of
// the heads-up display as the game panel lays it out, and take most of the room left between them:
// about 85 % of the width where the screen is tall enough, else nearly all of the height.
TEST_P(PlayFieldTest, TheFieldFillsTheRoomTheHeadsUpDisplayLeaves) {
  const ScreenCase& screen = GetParam();
  ASSERT_NE(Field(), nullptr);
  const engine::Rect on = FieldOnScreen();
  EXPECT_GE(on.x, screen.safeArea.x);
  EXPECT_LE(on.XMax(), screen.safeArea.XMax());
  float top = screen.safeArea.YMax(), bottom = screen.safeArea.y;
  for (const engine::Rect& band : Vantorel::Core::Ui::HudBand::ScreenRects()) {
    const bool above = band.Center().y > screen.height / 2.0f;
    SCOPED_TRACE(::testing::Message() << "band at y " << band.y << " height " << band.height);
    if (above) {
      EXPECT_LE(on.YMax(), band.y);
      top = std::min(top, band.y);
    } else {
      EXPECT_GE(on.y, band.YMax());
      bottom = std::max(bottom, band.YMax());
    }
  }
  const float widthShare = on.width / screen.safeArea.width, heightShare = on.height / (top - bottom);
  EXPECT_TRUE(std::abs(widthShare - 0.85f) < 0.01f || std::abs(heightShare - 0.94f) < 0.01f)
      << "width share " << widthShare << ", height share " << heightShare;
  EXPECT_GE(widthShare, screen.width > screen.height * 0.7f ? 0.5f : 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayFieldTest,
                         ::testing::Values(ScreenCase{"Phone540x960", 540, 960, {0, 0, 540, 960}},
                                           ScreenCase{"Phone1080x2340Notch", 1080, 2340, {0, 60, 1080, 2150}},
                                           ScreenCase{"Tablet1536x2048", 1536, 2048, {0, 0, 1536, 2048}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app::test
