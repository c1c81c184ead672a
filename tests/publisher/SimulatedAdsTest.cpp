/*
 * Drives the simulated ads in two ways: directly, where Tick supplies the seconds and Close ends
 * an ad early, and through the SDK, where stepped engine frames supply the time. Show either makes
 * an ad current or refuses it at once, and a rewarded ad's callback hears true only when the ad
 * ran to its end. Interstitials must also pass the session delay, the completed level rule and the
 * spacing since the last one, so tests of other behaviour switch the first two off. The final test
 * covers reading a mode from its name.
 */
#include "publisher/SimulatedAds.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "publisher/TesseraAdsManager.h"
#include "publisher/TesseraAdsType.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

// Settings without the start of session rules, for tests of what comes after them.
AdsSettings Unpaced(AdsSettings settings) {
  settings.interstitialSessionDelaySeconds = 0;
  settings.interstitialLevelsCompletedFirst = 0;
  return settings;
}
PublisherOptions UnpacedOptions() {
  PublisherOptions options;
  // Only the two start rules are zeroed; the other ad settings keep their defaults.
  options.ads = Unpaced(options.ads);
  return options;
}

// What a rewarded ad's close callback heard.
struct Closed {
  // One entry per call, so a callback that fires twice shows up as two entries and not as an
  // overwritten flag.
  std::vector<bool> calls;
  SimulatedAds::ClosedCallback Callback() {
    // The lambda holds a pointer to this object, so a Closed must stay in place for as long as its
    // ad can still close.
    return [this](bool watched) { calls.push_back(watched); };
  }
};

TEST(SimulatedAdsTest, AnAdWatchedToTheEndReportsTrueOnce) {
  // The positional values are the mode, 5 seconds for a rewarded ad, 3 seconds for an interstitial
  // and the placements that start out unavailable.
  SimulatedAds ads({AdsMode::Simulated, 5, 3, {}});
  Closed closed;
  ads.Show(AdKind::Rewarded, "ad_rewarded_mini_shop", closed.Callback());
  ASSERT_TRUE(ads.Current());
  EXPECT_EQ(ads.Current()->placement, "ad_rewarded_mini_shop");
  ads.Tick(4.9);
  EXPECT_TRUE(closed.calls.empty());
  EXPECT_NEAR(ads.Current()->remaining, 0.1, 1e-9);
  // 4.9 + 0.2 passes the 5 seconds, so the ad ends in this tick. The further Tick and the Close
  // find no ad and must not call back again.
  ads.Tick(0.2);
  ads.Tick(1);
  ads.Close();
  EXPECT_EQ(closed.calls, std::vector<bool>{true});
  EXPECT_FALSE(ads.Current());
}

TEST(SimulatedAdsTest, ClosingBeforeTheEndReportsFalse) {
  SimulatedAds ads({AdsMode::Simulated, 5, 3, {}});
  Closed closed;
  ads.Show(AdKind::Rewarded, "a", closed.Callback());
  ads.Tick(4);
  ads.Close();
  // Adding 5 to the 4 seconds watched would pass the ad's length, but a closed ad no longer
  // counts, so no late true follows the false.
  ads.Tick(5);
  EXPECT_EQ(closed.calls, std::vector<bool>{false});
}

TEST(SimulatedAdsTest, AvailabilityIsPerPlacementAndOneAdAtATime) {
  // Placement "b" starts out unavailable through the settings list, and SetAvailable can overrule
  // that list in either direction. The mark belongs to the placement and holds for both kinds of
  // ad.
  SimulatedAds ads(Unpaced({AdsMode::Simulated, 5, 3, {"b"}}));
  EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "a"));
  EXPECT_FALSE(ads.IsAvailable(AdKind::Rewarded, "b"));
  ads.SetAvailable("b", true);
  ads.SetAvailable("a", false);
  EXPECT_TRUE(ads.IsAvailable(AdKind::Interstitial, "b"));
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "a"));

  Closed refused;
  // A refused Show still answers, with false and before it returns, so a caller waiting on the
  // callback is not left hanging.
  ads.Show(AdKind::Rewarded, "a", refused.Callback());
  EXPECT_EQ(refused.calls, std::vector<bool>{false});
  EXPECT_FALSE(ads.Current());

  // An interstitial may be shown without a callback. While it runs even the available "b" is
  // refused, and after its 3 seconds "b" is free again.
  ads.Show(AdKind::Interstitial, "b", nullptr);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Rewarded, "b"));
  ads.Tick(3);
  EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "b"));
}

TEST(SimulatedAdsTest, InterstitialsArePacedFromTheEndOfTheLastOneAndRewardedAdsAreNot) {
  // The last value is the spacing of 45 seconds between interstitials.
  SimulatedAds ads(Unpaced({AdsMode::Simulated, 5, 3, {}, true, 45}));
  ads.Show(AdKind::Interstitial, "a", nullptr);
  ads.Tick(2);
  ads.Close();  // closed early counts as shown
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "b"));
  EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "b"));

  Closed rewarded;
  ads.Show(AdKind::Rewarded, "b", rewarded.Callback());
  ads.Tick(5);  // a rewarded ad neither waits for the pacing nor restarts it
  EXPECT_EQ(rewarded.calls, std::vector<bool>{true});
  // 5 + 39.9 = 44.9 seconds since the interstitial closed, still short of 45; the next 0.2 makes
  // 45.1. Had the rewarded ad restarted the spacing, only 40.1 seconds would have passed by then.
  ads.Tick(39.9);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "b"));
  ads.Tick(0.2);
  EXPECT_TRUE(ads.IsAvailable(AdKind::Interstitial, "b"));
}

TEST(SimulatedAdsTest, ANewPlayerSeesNoInterstitialInTheFirstMinuteNorBeforeTheFirstLevelIsDone) {
  SimulatedAds ads({});
  ads.NoteLevelStarted(1);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "a"));
  EXPECT_TRUE(ads.IsAvailable(AdKind::Rewarded, "a"));  // the player asks for these
  // Completing level 1 at 59.9 seconds leaves the session delay as the only rule still unmet, and
  // the next 0.2 seconds satisfies it.
  ads.Tick(59.9);
  ads.NoteLevelCompleted(1);
  ads.NoteLevelStarted(2);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "a"));
  ads.Tick(0.2);
  ASSERT_TRUE(ads.IsAvailable(AdKind::Interstitial, "a"));
  ads.Show(AdKind::Interstitial, "a", nullptr);
  // The interstitial's 3 seconds end here, so the 45 ticked below are measured from its end and
  // not from its start.
  ads.Tick(3);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "a"));  // then the spacing between two
  ads.Tick(45);
  EXPECT_TRUE(ads.IsAvailable(AdKind::Interstitial, "a"));
}

TEST(SimulatedAdsTest, AReturningPlayerWaitsOnlyForTheFirstMinute) {
  SimulatedAds ads({});
  // Starting at level 7 is enough to meet the completed level rule; no completion has to be
  // reported in this session.
  ads.NoteLevelStarted(7);
  ads.Tick(59);
  EXPECT_FALSE(ads.IsAvailable(AdKind::Interstitial, "a"));
  // 59 + 1 is exactly 60 seconds, so the limit itself already counts as waited.
  ads.Tick(1);
  EXPECT_TRUE(ads.IsAvailable(AdKind::Interstitial, "a"));
}

TEST(SimulatedAdsTest, WithoutAdsNothingIsEverAvailable) {
  // The mode decides before the placement list does: nothing is marked unavailable here, yet each
  // request is refused.
  SimulatedAds ads({AdsMode::None, 5, 3, {}});
  EXPECT_FALSE(ads.IsAvailable(AdKind::Rewarded, TesseraAdsType::RewardSingleReward));
  Closed closed;
  ads.Show(AdKind::Rewarded, TesseraAdsType::RewardSingleReward, closed.Callback());
  EXPECT_EQ(closed.calls, std::vector<bool>{false});
}

TEST(SimulatedAdsTest, TheCallbackMayShowTheNextAd) {
  SimulatedAds ads({AdsMode::Simulated, 1, 1, {}});
  Closed second;
  // The first ad must have stopped being current before its callback runs, or the one at a time
  // rule would refuse "b". The new ad then gets its own full second.
  ads.Show(AdKind::Rewarded, "a", [&](bool) { ads.Show(AdKind::Rewarded, "b", second.Callback()); });
  ads.Tick(1);
  ASSERT_TRUE(ads.Current());
  EXPECT_EQ(ads.Current()->placement, "b");
  ads.Tick(1);
  EXPECT_EQ(second.calls, std::vector<bool>{true});
}

class AdsThroughTheSdkTest : public PublisherFixture {};

TEST_F(AdsThroughTheSdkTest, TheLevelsTheGameReportsOpenTheInterstitials) {
  StartReady();
  // 61 * 60 frames are 61 seconds at 60 frames a second. The session delay is over, so only the
  // missing level still holds the interstitial back.
  engine_.StepFrames(61 * 60);
  EXPECT_FALSE(TesseraSdk::IsInterstitialReady(TesseraAdsType::InterstitialNewLevel));
  TesseraSdk::ReportLevelStarted(1);
  TesseraSdk::ReportLevelCompleted(1, 0);
  EXPECT_TRUE(TesseraSdk::IsInterstitialReady(TesseraAdsType::InterstitialNewLevel));
}

TEST_F(AdsThroughTheSdkTest, RewardedAdsRunOnRealTimeEvenWhenTheGameIsPaused) {
  PublisherOptions options;
  options.ads = {AdsMode::Simulated, 2, 1, {}};
  StartReady(options);
  // Game time stands still from here, so the ad can only finish if it counts unscaled time.
  engine_.GetTime().timeScale = 0;
  ASSERT_TRUE(TesseraSdk::IsRewardedReady(TesseraAdsType::RewardSaveSimple));
  // Empty means the callback has not run, which a plain bool could not tell from a reported false.
  std::optional<bool> watched;
  TesseraSdk::PlayRewardedAd(TesseraAdsType::RewardSaveSimple, [&](bool value) { watched = value; });
  EXPECT_FALSE(TesseraSdk::IsRewardedReady(TesseraAdsType::RewardSaveSimple));
  // 100 frames are about 1.67 of the ad's 2 seconds; the 30 that follow bring it to about 2.17.
  engine_.StepFrames(100);
  EXPECT_FALSE(watched);
  engine_.StepFrames(30);
  EXPECT_EQ(watched, true);
}

struct Moment {
  void (*launch)();
  const char* placement;
};
// Lets a failing case print its placement instead of the raw bytes of the struct.
void PrintTo(const Moment& c, std::ostream* os) { *os << c.placement; }

class InterstitialMoments : public PublisherFixture, public testing::WithParamInterface<Moment> {};

TEST_P(InterstitialMoments, EachMomentTriesItsOwnPlacement) {
  // With the start rules on, a launch this early in the session would show nothing.
  StartReady(UnpacedOptions());
  GetParam().launch();
  ASSERT_TRUE(Runtime().Ads().Current());
  EXPECT_EQ(Runtime().Ads().Current()->placement, GetParam().placement);
  EXPECT_EQ(Runtime().Ads().Current()->kind, AdKind::Interstitial);
  Runtime().Ads().Close();

  Runtime().Ads().SetAvailable(GetParam().placement, false);
  GetParam().launch();
  EXPECT_FALSE(Runtime().Ads().Current());
}

// The placement also names the test case, so each must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, InterstitialMoments,
    testing::Values(Moment{TesseraAdsManager::LaunchInterstitialNewLevel, "ad_interstitial_new_level"},
                    Moment{TesseraAdsManager::LaunchInterstitialMergeComplete, "ad_interstitial_merge_complete"},
                    Moment{TesseraAdsManager::LaunchInterstitialRotateBonusLevel, "ad_interstitial_rotateBonusLevel"},
                    Moment{TesseraAdsManager::LaunchInterstitialUpdatePopItLevel, "ad_interstitial_updatePopItLevel"},
                    Moment{TesseraAdsManager::LaunchInterstitialPlayAchievementSimple,
                           "ad_interstitial_play_achievement_simple"},
                    Moment{TesseraAdsManager::LaunchInterstitialShowMenu, "ad_interstitial_show_menu"}),
    [](const auto& info) { return std::string(info.param.placement); });

TEST_F(AdsThroughTheSdkTest, AnInterstitialAlreadyShowingLetsTheNextMomentPass) {
  StartReady(UnpacedOptions());
  TesseraAdsManager::LaunchInterstitialPlayAchievementSimple();
  // This launch comes while the first ad is current and must not replace it.
  TesseraAdsManager::LaunchInterstitialNewLevel();
  ASSERT_TRUE(Runtime().Ads().Current());
  EXPECT_EQ(Runtime().Ads().Current()->placement, TesseraAdsType::InterstitialPlayAchievementSimple);
}

}  // namespace

namespace {

TEST(AdsSettingsTest, ModesAreReadFromTheirNames) {
  // Starts as Simulated so that reading "none" has to write the value. A name that is not known
  // returns false and leaves the mode as it was, which the last check shows.
  AdsMode mode = AdsMode::Simulated;
  EXPECT_TRUE(AdsSettings::ParseMode("none", mode));
  EXPECT_EQ(mode, AdsMode::None);
  EXPECT_TRUE(AdsSettings::ParseMode("simulated", mode));
  EXPECT_EQ(mode, AdsMode::Simulated);
  EXPECT_FALSE(AdsSettings::ParseMode("real", mode));
  EXPECT_FALSE(AdsSettings::ParseMode("", mode));
  EXPECT_EQ(mode, AdsMode::Simulated);
}

}  // namespace
