/*
 * Checks how AudioClip reads WAV files: the samples, rate, channels and length it reports, and
 * what it does with files it cannot read. The tests write files into a temporary folder, load a
 * clip from the path and then query it. Loading only notes the file; the first query decodes it,
 * so errors reach the captured log at that moment and not at Load.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/audio/WavFile.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioClipTest : public ::testing::Test {
 protected:
  TempFolder folder{"audio-clip-test"};
  LogCapture log;
};

// The samples include both ends of the 16-bit range, so clipping or a change of scale would show.
// Five mono frames at 22050 per second last 5 / 22050 seconds.
TEST_F(AudioClipTest, AMono16BitWavKeepsItsSamplesRateAndLength) {
  const auto file = folder.Path() / "pop.wav";
  WavFile::Mono16({0, 1000, -1000, 32767, -32768}, 22050).Write(file);
  auto clip = AudioClip::Load(file);
  EXPECT_THAT(clip->Samples(), ElementsAre(0, 1000, -1000, 32767, -32768));
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_DOUBLE_EQ(clip->Length(), 5.0 / 22050);
  EXPECT_FALSE(clip->IsSilent());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AudioClipTest, An8BitStereoWavBecomes16BitAndStaysStereo) {
  WavFile wav;
  wav.channels = 2;
  wav.bitsPerSample = 8;
  wav.sampleRate = 11025;
  // Four bytes over two channels make two frames. Widening takes away 128 and scales by 256: 0
  // becomes -32768 and 255 becomes about 32512. The test asks only for more than 32000 there,
  // which leaves the exact scaling of the top value open.
  wav.data = {128, 255, 0, 128};  // unsigned: 128 is silence
  const auto file = folder.Path() / "stereo8.wav";
  wav.Write(file);
  auto clip = AudioClip::Load(file);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->FrameCount(), 2u);
  EXPECT_EQ(clip->SampleRate(), 11025);
  ASSERT_EQ(clip->Samples().size(), 4u);
  EXPECT_EQ(clip->Samples()[0], 0);
  EXPECT_GT(clip->Samples()[1], 32000);
  EXPECT_EQ(clip->Samples()[2], -32768);
  EXPECT_EQ(clip->Samples()[3], 0);
}

// A broken sound is content at fault, not the program: it is named in the log and plays silence.
TEST_F(AudioClipTest, AMissingOrUnreadableWavIsNamedInTheLogAndIsSilent) {
  const std::vector<std::uint8_t> wav = WavFile::Mono16({1, 2, 3, 4}).Bytes();
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: the file does not exist
    const char* says;
  } cases[] = {
      {"missing.wav", {}, "not found"},
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "could not be read"},
      {"cut.wav", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30), "could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors of the case before would otherwise spoil the count of exactly one below.
    log.Clear();
    const auto file = folder.Path() / c.name;
    if (!c.bytes.empty()) WriteBytes(file, c.bytes);
    auto clip = AudioClip::Load(file);
    // This query triggers the decoding, so it has to come before the log is checked.
    EXPECT_TRUE(clip->IsSilent());
    EXPECT_EQ(clip->Length(), 0.0);
    EXPECT_EQ(clip->Name(), file.string());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"" + file.string() + "\""));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(c.says));
  }
}

// Sounds are decoded when first played: a file broken after the game started is found then, and
// reported once, however often the clip is asked for.
TEST_F(AudioClipTest, AFileIsDecodedWhenFirstUsedAndABrokenOneIsReportedOnce) {
  const auto file = folder.Path() / "later.wav";
  WavFile::Mono16({5, 6, 7}, 8000).Write(file);
  auto clip = AudioClip::Load(file);
  // Replaces the valid file after Load but before any query. Had Load read it, the clip would
  // still hold 5, 6, 7; the three queries below must instead find it broken and log a single error
  // between them.
  WriteBytes(file, {'n', 'o', 'p', 'e'});
  EXPECT_EQ(log.Lines().size(), 0u) << "nothing is read before the clip is used";
  EXPECT_TRUE(clip->IsSilent());
  EXPECT_EQ(clip->Length(), 0.0);
  EXPECT_TRUE(clip->Samples().empty());
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("could not be read"));

  const auto good = folder.Path() / "good.wav";
  WavFile::Mono16({5, 6, 7}, 8000).Write(good);
  auto played = AudioClip::Load(good);
  EXPECT_DOUBLE_EQ(played->Length(), 3.0 / 8000) << "the length is the decoded file's, at its own rate";
  EXPECT_THAT(played->Samples(), ElementsAre(5, 6, 7));
}

}  // namespace
}  // namespace engine::test
