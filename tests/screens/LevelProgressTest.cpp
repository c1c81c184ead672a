/*
 * Checks the level bar of the game panel by opening the panel's scene, writing progress straight
 * into the shared hall-of-fame data and reading back widths, sprites, texts and alpha. The fixture
 * prepares settings, player level and content data in its constructor, so a test that needs other
 * settings changes them before it calls Open. After a change to the data, a test calls Init again
 * to make the bar take it. Two static events reach the bar without such a call: one for session
 * progress, one for the end of the flying rank badge. Frames are stepped by hand, so a test can
 * look during a tween or after it.
 */
#include "tests/screens/ContentPanelFixture.h"

#include <ostream>

#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/RanksData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GamePanel.h"
#include "screens/LevelProgress.h"
#include "screens/RankRewardFlyingPanel.h"

namespace {

// The heads-up rank and level bar as the shipped game panel lays it out, over the shipped ranks,
// with the hall of fame on and the player at level 7.
class LevelProgressTest : public ContentPanelFixture {
 protected:
  // The setting and the stored level are in place before the two Init calls, so whatever these
  // derive from them is derived for level 7.
  LevelProgressTest() : ContentPanelFixture(GameScenes::GamePanel) {
    settings.isEnableHallFame = 1;
    engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, 7);
    data->LevelRewardData()->Init();
    hallFame = data->LevelHallFameData();
    hallFame->Init();
  }
  // Null when the panel does not open or holds no bar. Callers assert on the result first, because
  // the helpers below dereference it.
  UI::LevelProgress* Open() {
    GamePanel* panel = ContentPanelFixture::Open<GamePanel>();
    return panel ? panel->levelProgress.Get() : nullptr;
  }
  // An image, sprite or texture that is absent gives an empty string, so a missing picture fails a
  // comparison instead of crashing the test.
  static std::string Picture(const engine::ui::Image* image) {
    const auto& sprite = image ? image->GetSprite() : nullptr;
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : std::string();
  }
  // Only the tail of the texture name is compared, so "x/ui/a.png" matches the path "ui/a.png". An
  // empty path is refused, since otherwise content without an icon would match whatever picture is
  // there.
  static bool Shows(const engine::ui::Image* image, const std::string& path) {
    const std::string shown = Picture(image);
    return !path.empty() && shown.size() >= path.size() && shown.compare(shown.size() - path.size(), path.size(), path) == 0;
  }
  static float Fill(const UI::LevelProgress& bar) {
    return engine::ui::RectTransform::Of(bar.progressImage->GetGameObject()).SizeDelta().x;
  }
  const std::vector<LevelHallFameItem*>& Ranks() const { return data->RanksData()->m_ranks; }

  // Borrowed from the content data. Tests write its members directly to set the progress or to
  // take the next item away.
  LevelHallFameData* hallFame = nullptr;
};

struct FillCase {
  const char* name;
  float progress;
  // Stops at 1 even where progress goes beyond it: 1.25 is expected to fill the same width as 1.
  float share;  // of the bar's full width
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class LevelProgressFillTest : public LevelProgressTest, public ::testing::WithParamInterface<FillCase> {};

// Two routes must lead to the same width: Init with the value already stored, read before a frame
// has passed, and the progress event, read after the tween. With 0.5 both end at half of
// fullWidth.
TEST_P(LevelProgressFillTest, TheBarShowsTheProgressAtOnceAndFollowsEachPop) {
  const FillCase& c = GetParam();
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->GetGameObject().ActiveInHierarchy());
  hallFame->m_progressValue = c.progress;
  bar->Init();
  EXPECT_FLOAT_EQ(Fill(*bar), bar->fullWidth * c.share) << "set at once on start";

  bar->Init();
  // Emptied first so that the event has to move the bar. Otherwise the width left by the first
  // half of the test would already satisfy the last check.
  bar->ChangeProgress(0);
  engine.StepFrames(30);  // the bar's tween has run out
  ASSERT_FLOAT_EQ(Fill(*bar), 0);
  LevelHallFameData::OnProgressSessionValue.Raise(c.progress);
  engine.StepFrames(30);
  // The tolerance allows for rounding at the end of the tween.
  EXPECT_NEAR(Fill(*bar), bar->fullWidth * c.share, 0.01f) << "after a pop";
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelProgressFillTest,
                         ::testing::Values(FillCase{"Empty", 0, 0}, FillCase{"Half", 0.5f, 0.5f},
                                           FillCase{"Full", 1, 1}, FillCase{"PastTheTarget", 1.25f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The track is the fill's parent, and both are compared as world rectangles. The upper limit
// catches a fill that runs out of its track, the nine-tenths limit one that is merely too short.
TEST_F(LevelProgressTest, AFullBarEndsInsideItsTrack) {
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  hallFame->m_progressValue = 1;
  bar->Init();
  engine.Step();
  auto& fill = engine::ui::RectTransform::Of(bar->progressImage->GetGameObject());
  const engine::Rect track = engine::ui::RectTransform::Of(fill.GetGameObject().GetTransform().Parent()->GetGameObject()).WorldRect();
  const engine::Rect full = fill.WorldRect();
  EXPECT_GE(full.x, track.x);
  EXPECT_LE(full.x + full.width, track.x + track.width + 0.01f);
  EXPECT_GT(full.width, track.width * 0.9f) << "and reaches close to its end";
}

TEST_F(LevelProgressTest, ShowsTheLevelTheRankAndTheNextSimpleAtTheBarsEnd) {
  ASSERT_GE(Ranks().size(), 2u);
  data->CurrentPlayerData()->SetRank(Ranks()[1]);
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  const LevelHallFameItem* next = hallFame->NextLevelHallFameItem();
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next->m_levelBonusItem, nullptr);
  EXPECT_EQ(bar->rankLevel->GetText(), "7");
  EXPECT_TRUE(Shows(bar->rankImage.Get(), Ranks()[1]->m_rankReward.m_iconRankWithoutStars)) << Picture(bar->rankImage.Get());
  EXPECT_TRUE(Shows(bar->nextLevelImage.Get(), next->m_levelBonusItem->m_iconBonus)) << Picture(bar->nextLevelImage.Get());
  EXPECT_TRUE(bar->rankParent->ActiveInHierarchy());
  EXPECT_FALSE(bar->rankImageNoNext->GetGameObject().ActiveInHierarchy());

  // a new rank is shown once the flying badge has landed on it, not before
  data->CurrentPlayerData()->SetRank(Ranks()[2 % Ranks().size()]);
  // With exactly two ranks the index 2 % 2 wraps to 0, with three or more it is 2. Either way the
  // new rank differs from index 1, so an early switch of the sprite would be noticed.
  EXPECT_TRUE(Shows(bar->rankImage.Get(), Ranks()[1]->m_rankReward.m_iconRankWithoutStars));
  RankRewardFlyingPanel::OnEndSwitchAnimation.Raise();
  EXPECT_TRUE(Shows(bar->rankImage.Get(), Ranks()[2 % Ranks().size()]->m_rankReward.m_iconRankWithoutStars));
}

// Clearing the next item and running Init again moves the bar to its second layout, where
// rankImageNoNext and rankTextNoNext take over from the group under rankParent.
TEST_F(LevelProgressTest, WithNoNextSimpleOnlyTheRankAndLevelRemainAndAWarningSaysWhy) {
  data->CurrentPlayerData()->SetRank(Ranks().back());
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  hallFame->m_nextLevelHallFameItem = nullptr;
  hallFame->m_progressValue = 1;  // as the progress reads without a next simple
  // Capturing starts after the panel has opened, so messages from loading are not counted.
  engine::LogCapture log;
  bar->Init();
  EXPECT_TRUE(log.Contains("No next reward"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_FALSE(bar->rankParent->ActiveInHierarchy());
  ASSERT_TRUE(bar->rankImageNoNext->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(Shows(bar->rankImageNoNext.Get(), Ranks().back()->m_rankReward.m_iconRankWithoutStars));
  EXPECT_EQ(bar->rankTextNoNext->GetText(), "7");
  LevelHallFameData::OnProgressSessionValue.Raise(0.5f);  // a pop with nothing to grow toward
  engine.StepFrames(30);
  EXPECT_FALSE(bar->rankParent->ActiveInHierarchy());
}

// Hide(true) is checked without stepping a frame, so it must act at once. Show(false) has to be
// partly faded after one frame and complete 30 frames later.
TEST_F(LevelProgressTest, HidingAndShowingFadeTheWholeWidget) {
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  bar->Hide(true);
  EXPECT_FLOAT_EQ(bar->canvasGroup->Alpha(), 0);
  bar->Show(false);
  engine.Step();
  EXPECT_GT(bar->canvasGroup->Alpha(), 0);
  EXPECT_LT(bar->canvasGroup->Alpha(), 1) << "fades in rather than popping up";
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(bar->canvasGroup->Alpha(), 1);
}

TEST_F(LevelProgressTest, WithTheHallOfFameOffTheBarIsAwayAndIgnoresPops) {
  settings.isEnableHallFame = 0;
  UI::LevelProgress* bar = Open();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->GetGameObject().ActiveInHierarchy());
  // The resting width comes from the scene's layout, so it is compared with itself and not with 0.
  const float before = Fill(*bar);
  LevelHallFameData::OnProgressSessionValue.Raise(0.75f);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(Fill(*bar), before);
}

}  // namespace
