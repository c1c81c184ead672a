#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine::test {
namespace {

// SDL's dummy driver mixes without a sound card, so the real mixer code runs headless.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    mixer = SdlMixerBackend::Open(3);
    ASSERT_TRUE(mixer) << "the dummy audio driver did not open";
  }

  // Long enough to be still sounding whenever the test looks.
  std::shared_ptr<const AudioClip> clip =
      AudioClip::Create("drone", std::vector<std::int16_t>(22050 * 60, 1000), 22050, 1);
  std::unique_ptr<SdlMixerBackend> mixer;
};

TEST_F(SdlMixerBackendTest, SoundsOverlapOnTheFirstFreeChannels) {
  EXPECT_EQ(mixer->ChannelCount(), 3);
  const AudioVoice first = mixer->Play(clip, 1.0f);
  const AudioVoice second = mixer->Play(clip, 0.5f);
  EXPECT_EQ(first.channel, 0);
  EXPECT_EQ(second.channel, 1);
  EXPECT_TRUE(mixer->IsPlaying(first));
  std::string error;
  const MixerLibrary* mix = MixerLibrary::Get(error);
  ASSERT_TRUE(mix) << error;
  EXPECT_NEAR(mix->Volume(1, -1), mix->Volume(0, -1) / 2, 1);

  mixer->Stop(first);
  EXPECT_FALSE(mixer->IsPlaying(first));
  const AudioVoice third = mixer->Play(clip, 1.0f);
  EXPECT_EQ(third.channel, 0);
  mixer->Stop(first);  // an ended voice no longer reaches its old channel
  EXPECT_TRUE(mixer->IsPlaying(third));
}

TEST_F(SdlMixerBackendTest, AFullMixerDropsTheSoundAndSilenceTakesNoChannel) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(mixer->Play(clip, 1.0f).IsValid());
  EXPECT_FALSE(mixer->Play(clip, 1.0f).IsValid());
  mixer->Stop({1, 2});
  EXPECT_FALSE(mixer->Play(AudioClip::Silent("nothing"), 1.0f).IsValid());
  EXPECT_EQ(mixer->Play(clip, 1.0f).channel, 1);
}

TEST_F(SdlMixerBackendTest, OnlyOneMixerOpensAtATime) {
  LogCapture log;
  EXPECT_FALSE(SdlMixerBackend::Open());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already open"));
}

}  // namespace
}  // namespace engine::test
