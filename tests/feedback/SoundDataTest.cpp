/*
 * Checks how a sound set is read from JSON and what it answers when a list is empty, a clip is
 * missing or a field has the wrong type. Each test writes Set.json into a scratch asset folder
 * through the fixture, loads it and compares both the set and the captured log.
 */
#include "feedback/SoundData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioService.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "feedback/FeedbackTypes.h"

namespace {

using ::testing::HasSubstr;

class SoundDataTest : public ::testing::Test {
 protected:
  SoundDataTest() {
    RegisterFeedbackTypes();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sounds");
    // The clip is copied before SetRoot, because afterwards Root() would name the scratch folder
    // itself.
    std::filesystem::copy_file(engine.Assets().Root() / "sounds" / "click.wav", root / "sounds" / "click.wav");
    engine.Assets().SetRoot(root);
  }
  ~SoundDataTest() override { std::filesystem::remove_all(root); }

  SoundData* Load(const std::string& fields) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load below reads it.
    std::ofstream(root / "Set.json") << R"({"type": "SoundData", "fields": )" << fields << "}";
    return engine.Assets().Load<SoundData>("Set");
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("sound-data-" + std::to_string(::getpid()));
  engine::Engine engine;
  engine::LogCapture log;
};

TEST_F(SoundDataTest, ALevelSetMayLeaveListsEmpty) {
  SoundData* set = Load(R"({"m_popItSounds": ["sounds/click.wav"], "m_popItWinSounds": []})");
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->IsHavePopItSounds());
  EXPECT_FALSE(set->IsHaveWinSounds());
  EXPECT_FALSE(set->IsHaveMergeSounds());
  EXPECT_FALSE(set->IsHaveMergeFinalSounds());
  EXPECT_EQ(set->GetRandomAudioClipPopItWin(), nullptr);
  EXPECT_EQ(set->GetClickedButtonSound(), nullptr);
  // With a single clip in the list the random pick has one possible result, so no seed is needed.
  EXPECT_EQ(set->GetRandomAudioClipPopIt()->FrameCount(), set->m_popItSounds[0]->FrameCount());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(SoundDataTest, AMissingClipIsNamedAndKeptAsSilence) {
  SoundData* set = Load(R"({"m_popItSounds": ["sounds/click.wav", "sounds/gone.wav"]})");
  ASSERT_TRUE(set);
  ASSERT_EQ(set->m_popItSounds.size(), 2u);
  EXPECT_TRUE(set->m_popItSounds[1]->IsSilent());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/gone.wav"));
}

TEST_F(SoundDataTest, AFieldOfTheWrongShapeIsNamedAndTheSetIsAbsent) {
  EXPECT_EQ(Load(R"({"m_popItSounds": "sounds/click.wav"})"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "m_popItSounds"));
}

}  // namespace
