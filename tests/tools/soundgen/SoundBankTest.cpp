/*
 * Tests the sound generator and the sound files committed beside it. Files() holds one in-memory
 * rendering shared by the tests, while Committed() loads the clip of the same path from disk. The
 * first test ties the two together byte for byte, so the others can list clips from the rendering
 * and measure the ones on disk. The last test checks that the SoundData assets point at existing
 * files.
 */
#include "tools/soundgen/SoundBank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace soundgen {
namespace {

const std::filesystem::path kSounds = POP_SOUNDS_DIR;

// A file that cannot be opened gives an empty vector, which shows up as a mismatch in the byte
// comparison.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsWav(const SoundBank::File& file) { return file.path.ends_with(".wav"); }

// Crossings of zero per second over the clip: a rough pitch, enough to tell low from high.
double CrossingRate(const engine::AudioClip& clip) {
  const auto& s = clip.Samples();
  int crossings = 0;
  // Counts changes between negative and non-negative, with zero on the positive side: 5, 0, -3, 2
  // has two crossings. A pure tone crosses twice per cycle, so 440 Hz gives a rate near 880.
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings / clip.Length();
}

class SoundBankTest : public ::testing::Test {
 protected:
  // Rendered on first use and kept for the whole process, so the tests do not each pay for it.
  // Callers get a const reference and cannot change what other tests see.
  static const std::vector<SoundBank::File>& Files() {
    static const std::vector<SoundBank::File> files = SoundBank::Render("sounds");
    return files;
  }
  static std::shared_ptr<engine::AudioClip> Committed(const std::string& path) {
    return engine::AudioClip::Load(kSounds / path);
  }
  // Collects what is logged during a test, so a test can demand that loading stayed quiet.
  engine::LogCapture log;
};

TEST_F(SoundBankTest, TheGeneratorIsDeterministicAndTheCommittedSoundsAreItsOutput) {
  // A fresh rendering to hold against the cached one; comparing Files() with itself would prove
  // nothing.
  const std::vector<SoundBank::File> again = SoundBank::Render("sounds");
  // Equal sizes are required before the loop indexes both lists with one counter.
  ASSERT_EQ(again.size(), Files().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i].path);
    EXPECT_EQ(again[i].path, Files()[i].path);
    // EXPECT_TRUE on the comparison keeps a failure from printing the whole byte arrays.
    EXPECT_TRUE(again[i].bytes == Files()[i].bytes) << "two runs wrote different bytes";
    EXPECT_TRUE(ReadFile(kSounds / again[i].path) == again[i].bytes)
        << "assets/sounds is stale: cmake --build <build> --target sounds";
  }
}

TEST_F(SoundBankTest, EveryClipIsAShortAudibleMono22kClipWithoutClicksAtItsEnds) {
  for (const SoundBank::File& file : Files()) {
    if (!IsWav(file)) continue;
    SCOPED_TRACE(file.path);
    auto clip = Committed(file.path);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    // Ends the test at a silent clip, before its peak and end samples are read.
    ASSERT_FALSE(clip->IsSilent());
    EXPECT_LE(clip->Length(), 1.0);
    const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
    // The peak is the larger swing to either side: a low of -14000 and a high of 11000 give 14000
    // and pass. Negation works in int, so -32768 becomes 32768 and counts as clipped below.
    EXPECT_GT(std::max(-*low, static_cast<int>(*high)), 12000) << "too quiet";
    EXPECT_LT(std::max(-*low, static_cast<int>(*high)), 32767) << "clipped";
    // A clip that starts or ends far from zero jumps against the silence around it, which is heard
    // as a click.
    EXPECT_LT(std::abs(clip->Samples().front()), 200);
    EXPECT_LT(std::abs(clip->Samples().back()), 200);
  }
  EXPECT_EQ(log.Lines().size(), 0u);
}

// A swipe plays many pops in a row; they should not sound like one clip repeated.
TEST_F(SoundBankTest, PopsAreShortAndAllDifferent) {
  std::set<std::vector<std::uint8_t>> distinct;
  int pops = 0;
  for (const SoundBank::File& file : Files()) {
    // Matches anywhere in the path, so the pops in the level folders count too.
    if (file.path.find("pop_") == std::string::npos) continue;
    ++pops;
    distinct.insert(file.bytes);
    EXPECT_LE(Committed(file.path)->Length(), 0.15) << file.path;
  }
  EXPECT_GE(pops, 10);
  // Identical clips collapse into one set entry, so a single duplicate makes the set smaller than
  // the count.
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(pops));
}

TEST_F(SoundBankTest, BigBubblesOfTheDeepLevelSoundLowerThanTheBrightLevelsSmallOnes) {
  // Averages pop_1 to pop_3 of a folder, so one unusual clip does not decide the comparison.
  auto meanRate = [](const std::string& folder) {
    double sum = 0;
    for (int i = 1; i <= 3; ++i) sum += CrossingRate(*Committed(folder + "/pop_" + std::to_string(i) + ".wav"));
    return sum / 3;
  };
  // Asks for a clear gap: if the deep pops average 400 crossings per second, the bubbly ones must
  // exceed 600.
  EXPECT_LT(meanRate("levels/deep") * 1.5, meanRate("levels/bubbly"));
}

// Each set's SoundData asset names files that exist; the global set fills every list and clip.
TEST_F(SoundBankTest, TheSoundDataAssetsNameEveryClipOfTheirSet) {
  const char* kLists[] = {"m_popItSounds", "m_popItMergeSounds", "m_popItCrystalSounds", "m_popItMergeFinalSounds",
                          "m_popItWinSounds"};
  const char* kSingles[] = {"m_clickedButtonSound",        "m_showSingleRewardSound", "m_showMiniShopSound",
                            "m_showSimpleDimpleLevelSound", "m_buySkinSound",          "m_errorBuySkinSound"};
  // Paths inside the assets start from the folder above the sounds, so they are resolved against
  // it.
  const std::filesystem::path assets = kSounds.parent_path();
  for (const char* set : {"SoundData.json", "levels/bubbly/SoundData.json", "levels/deep/SoundData.json"}) {
    SCOPED_TRACE(set);
    const auto json = nlohmann::json::parse(ReadFile(kSounds / set));
    EXPECT_EQ(json.at("type"), "SoundData");
    for (const auto& [field, value] : json.at("fields").items()) {
      // A single path is wrapped in an array so that lists and single clips go through the same
      // loop.
      for (const auto& path : value.is_array() ? value : nlohmann::json::array({value})) {
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / path.get<std::string>())) << field << ": " << path;
      }
    }
  }
  const auto global = nlohmann::json::parse(ReadFile(kSounds / "SoundData.json")).at("fields");
  // A missing list falls back to an empty array, so it fails just as an empty one does. Only the
  // global set is held to this; level sets may leave fields out.
  for (const char* list : kLists) EXPECT_FALSE(global.value(list, nlohmann::json::array()).empty()) << list;
  for (const char* single : kSingles) EXPECT_TRUE(global.contains(single)) << single;
}

}  // namespace
}  // namespace soundgen
