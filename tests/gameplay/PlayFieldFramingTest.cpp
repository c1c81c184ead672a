#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"
#include "gameplay/PlayFieldFraming.h"

namespace {

struct FramingCase {
  std::string name;
  glm::vec2 screen;
  engine::Rect safeArea;
  std::vector<engine::Rect> bands;
  engine::Rect field;  // world
  bool widthBound;     // the field takes its share of the width (else of the height)
};

std::ostream& operator<<(std::ostream& out, const FramingCase& c) { return out << c.name; }

// A toy's frame over its tray: 3.7 wide, 5.5 tall, off the world's origin.
const engine::Rect kTallField{-1.9f, -1.8f, 3.9f, 5.5f};
// A toy with its parts beside the frame: wider than tall.
const engine::Rect kWideField{-3.0f, -0.5f, 6.0f, 3.7f};

class PlayFieldFramingTest : public ::testing::TestWithParam<FramingCase> {};

// The field lands inside the free area at its share of the binding side, centred in it, and a real
// camera put where the framing says draws the field's corners exactly there.
TEST_P(PlayFieldFramingTest, FillsTheFreeAreaAndTheCameraDrawsItThere) {
  const FramingCase& c = GetParam();
  engine::Engine engine;
  auto facts = std::make_unique<engine::HeadlessAppFacts>();
  facts->width = static_cast<int>(c.screen.x);
  facts->height = static_cast<int>(c.screen.y);
  facts->safeArea = c.safeArea;
  engine.SetAppFacts(std::move(facts));

  const engine::Rect free = PlayFieldFraming::FreeArea(c.safeArea, c.bands, c.screen);
  for (const engine::Rect& band : c.bands)
    EXPECT_TRUE(free.y >= band.YMax() - 0.5f || free.YMax() <= band.y + 0.5f) << "free area overlaps a band";
  PlayFieldFraming::Request request;
  request.screen = c.screen;
  request.freeArea = free;
  request.field = c.field;
  request.fieldZ = 0.5f;
  request.fieldOfView = 60;
  const PlayFieldFraming::Result fit = PlayFieldFraming::Fit(request);
  const engine::Rect& on = fit.fieldOnScreen;

  EXPECT_GE(on.x, free.x - 0.5f);
  EXPECT_LE(on.XMax(), free.XMax() + 0.5f);
  EXPECT_GE(on.y, free.y - 0.5f);
  EXPECT_LE(on.YMax(), free.YMax() + 0.5f);
  EXPECT_NEAR(on.Center().x, free.Center().x, 0.5f);
  EXPECT_NEAR(on.Center().y, free.Center().y, 0.5f);
  if (c.widthBound)
    EXPECT_NEAR(on.width, 0.85f * free.width, 1.0f);
  else
    EXPECT_NEAR(on.height, 0.94f * free.height, 1.0f);

  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->GetTransform().SetPosition(fit.cameraPosition);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  const glm::vec3 low = camera->WorldToScreenPoint({c.field.x, c.field.y, 0.5f});
  const glm::vec3 high = camera->WorldToScreenPoint({c.field.XMax(), c.field.YMax(), 0.5f});
  EXPECT_NEAR(low.x, on.x, 0.5f);
  EXPECT_NEAR(low.y, on.y, 0.5f);
  EXPECT_NEAR(high.x, on.XMax(), 0.5f);
  EXPECT_NEAR(high.y, on.YMax(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayFieldFramingTest,
    ::testing::Values(
        FramingCase{"Phone9x16", {540, 960}, {0, 0, 540, 960}, {{0, 875, 540, 85}, {0, 0, 540, 150}}, kTallField, true},
        FramingCase{"Phone9x19_5WithNotch", {1080, 2340}, {0, 60, 1080, 2180}, {{0, 2070, 1080, 170}, {0, 60, 1080, 300}},
                    kTallField, true},
        FramingCase{"NoBandsYet", {1080, 2340}, {0, 0, 1080, 2340}, {}, kTallField, true},
        FramingCase{"Tablet3x4", {1536, 2048}, {0, 0, 1536, 2048}, {{0, 1900, 1536, 148}, {0, 0, 1536, 260}}, kTallField,
                    false},
        FramingCase{"WideToyOnTablet", {1536, 2048}, {0, 0, 1536, 2048}, {{0, 1900, 1536, 148}}, kWideField, true},
        FramingCase{"Landscape", {1920, 1080}, {0, 0, 1920, 1080}, {{0, 980, 1920, 100}}, kTallField, false}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

TEST(PlayFieldFramingFreeAreaTest, BandsCutFromTheirOwnEdgeAndABrokenLayoutIsNotHonoured) {
  const glm::vec2 screen{1080, 1920};
  const engine::Rect safe{0, 40, 1080, 1820};
  // two bands at the top: the lower one decides; a band already outside the safe area changes nothing
  EXPECT_EQ(PlayFieldFraming::FreeArea(safe, {{0, 1700, 1080, 160}, {200, 1600, 600, 100}, {0, 0, 1080, 30}}, screen),
            (engine::Rect{0, 40, 1080, 1560}));
  // empty rectangles (a band not laid out yet) are skipped
  EXPECT_EQ(PlayFieldFraming::FreeArea(safe, {{0, 900, 0, 0}}, screen), safe);
  // bands that would leave less than a third of the safe height: the whole safe area
  EXPECT_EQ(PlayFieldFraming::FreeArea(safe, {{0, 800, 1080, 1100}, {0, 0, 1080, 700}}, screen), safe);
}

}  // namespace
