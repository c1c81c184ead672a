#include "engine/audio/MixerLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

TEST(MixerLibraryTest, TheInstalledMixerLoadsOnceAndAnswers) {
  std::string error;
  const MixerLibrary* mixer = MixerLibrary::Get(error);
  ASSERT_TRUE(mixer) << error;
  EXPECT_EQ(MixerLibrary::Get(error), mixer);  // loaded once
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  EXPECT_EQ(mixer->QuerySpec(&frequency, &format, &channels), 0);  // nothing opened yet
}

// SDL itself is installed wherever the mixer is, and has none of the mixer's functions.
TEST(MixerLibraryTest, ALibraryThatIsNotTheMixerIsRefusedByName) {
  std::string error;
  EXPECT_FALSE(MixerLibrary::Load("libSDL2-2.0.so.0", error));
  EXPECT_EQ(error, "libSDL2-2.0.so.0 has no Mix_OpenAudio");
  EXPECT_FALSE(MixerLibrary::Load("libSDL2_mixer-0.0.so.9", error));
  EXPECT_THAT(error, HasSubstr("libSDL2_mixer-0.0.so.9 could not be loaded"));
}

}  // namespace
}  // namespace engine::test
