#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::test {
namespace {

// A bot plays for hours headless: the record of sounds must not grow with every level.
TEST(NullAudioBackendTest, KeepsOnlyTheLastSoundsButCountsThemAll) {
  NullAudioBackend backend(2);
  const auto clip = AudioClip::Create("pop", std::vector<std::int16_t>(10, 100), 1000, 1);
  const long long plays = 10 * static_cast<long long>(NullAudioBackend::kRecordLimit);
  for (long long i = 0; i < plays; ++i) {
    backend.Play(clip, 1.0f);
    backend.Advance(1.0);
  }
  EXPECT_EQ(backend.Played().size(), NullAudioBackend::kRecordLimit);
  EXPECT_EQ(backend.PlayedCount(), plays);
  EXPECT_EQ(backend.Played().back().clip, "pop");
  EXPECT_EQ(backend.Played().back().channel, 0) << "the newest start is kept";

  backend.ClearPlayed();
  EXPECT_TRUE(backend.Played().empty());
  EXPECT_EQ(backend.PlayedCount(), 0);
}

}  // namespace
}  // namespace engine::test
