#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/PlayField.h"
#include "tests/app/SceneAtSize.h"
#include "ui_framework/HudBand.h"

namespace app::test {
namespace {

struct ScreenCase {
  std::string name;
  int width, height;
  engine::Rect safeArea;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }

class PlayFieldTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(scene_.Start()); }
  engine::Rect FieldOnScreen() const { return scene_.FieldOnScreen(); }

  SceneAtSize scene_{GetParam().name, GetParam().width, GetParam().height, GetParam().safeArea};
};

// The toy, its frame and the tray it starts from lie inside the safe area, clear of every band of
// the heads-up display as the game panel lays it out, and take most of the room left between them:
// about 85 % of the width where the screen is tall enough, else nearly all of the height.
TEST_P(PlayFieldTest, TheFieldFillsTheRoomTheHeadsUpDisplayLeaves) {
  const ScreenCase& screen = GetParam();
  ASSERT_NE(scene_.Field(), nullptr);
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
