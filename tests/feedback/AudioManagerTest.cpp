/*
 * Tests the audio manager against a real engine whose outer edges are replaced: settings live in
 * memory, sound goes to a backend that only records, and haptics go to a mock. A test usually
 * ships the global sound set, creates the manager, calls it, and then looks at the mixer, the
 * stored settings or VibroManager. Sound and haptics are covered together because the manager
 * applies both settings, at creation and again when one is changed.
 */
#include "feedback/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "content/DataManager.h"
#include "core/SaveService.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsService.h"
#include "feedback/FeedbackTypes.h"
#include "feedback/VibroManager.h"
#include "tests/feedback/MockHapticsPlatform.h"

namespace {

using ::testing::NiceMock;
using ::testing::Return;

// For a name without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
// is returned.
std::string FileOf(const std::string& clipName) { return clipName.substr(clipName.find_last_of('/') + 1); }

// Being a set, it ignores order and clips that are listed twice, so results can be compared with
// whatever was heard.
std::set<std::string> FilesOf(const SoundData::Clips& clips) {
  std::set<std::string> files;
  for (const auto& clip : clips) files.insert(FileOf(clip->Name()));
  return files;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    RegisterFeedbackTypes();
    // An in-memory store starts empty for each test, which is what makes a fresh install testable.
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The service takes ownership in the next line; this pointer is kept to read back what was
    // played.
    mixer = backend.get();
    engine::AudioService::Of(engine).SetBackend(std::move(backend));
    auto platform = std::make_unique<NiceMock<Tremolux::Testing::MockHapticsPlatform>>();
    // A mock returns false by default, and without support haptics would stay off. NiceMock keeps
    // calls without an expectation from printing warnings.
    ON_CALL(*platform, IsSupport()).WillByDefault(Return(true));
    haptics = platform.get();
    Tremolux::VibroManager::SetPlatform(std::move(platform));
  }
  // VibroManager is static and owns the mock. Resetting it destroys the mock, which also verifies
  // its expectations within this test; haptics dangles from then on.
  ~AudioManagerTest() override { Tremolux::VibroManager::Reset(); }

  // The shipped global set, held by a data manager as in the game.
  SoundData* ShipGlobalSounds() {
    SoundData* sounds = engine.Assets().Load<SoundData>("sounds/SoundData");
    auto data = std::make_unique<Game::DataManager>();
    data->m_SoundData = sounds;
    engine.Assets().Add("Data Manager/DataManager", std::move(data));
    return sounds;
  }
  AudioManager* CreateManager() {
    return engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  }
  static void Store(std::string_view key, std::optional<int> value) {
    // No value means no write, so the key stays absent as on a fresh install.
    if (value) SaveService::SaveIntValue(key, *value);
  }
  // Keeps a missing key apart from a stored 0: the first reads as nullopt, the second as 0.
  static std::optional<int> Stored(std::string_view key) {
    int value = 0;
    return SaveService::TryGetSavedIntValue(key, value) ? std::optional(value) : std::nullopt;
  }
  std::string LastPlayed() const { return mixer->Played().empty() ? "" : FileOf(mixer->Played().back().clip); }

  engine::Engine engine;
  engine::NullAudioBackend* mixer = nullptr;
  Tremolux::Testing::MockHapticsPlatform* haptics = nullptr;
  engine::LogCapture log;
};

TEST_F(AudioManagerTest, AFreshInstallHasSoundAndHapticsOnAndTurningSoundOffMutesAtOnceAndStoresZero) {
  ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  EXPECT_EQ(AudioManager::Instance(), manager);
  EXPECT_TRUE(manager->IsSound());
  EXPECT_TRUE(manager->IsVibro());
  EXPECT_FALSE(manager->Source()->Mute());
  EXPECT_TRUE(Tremolux::VibroManager::IsActive());
  EXPECT_EQ(Stored(AudioManager::CONST_SOUND_KEY), std::nullopt) << "reading a setting writes nothing";

  // A sound has to be running before the mute, to show that muting affects channels already in use
  // and not just later sounds.
  manager->PlaySoundPopItWin();
  manager->SetIsSound(false);
  EXPECT_TRUE(manager->Source()->Mute());
  EXPECT_EQ(mixer->ChannelVolume(0), 0.0f) << "the jingle already sounding goes silent";
  EXPECT_EQ(mixer->BusyChannels(), 1) << "but keeps running";
  EXPECT_EQ(Stored(AudioManager::CONST_SOUND_KEY), 0);
  EXPECT_FALSE(manager->IsSound());
}

TEST_F(AudioManagerTest, StoredSettingsAreAppliedWhenCreated) {
  // A missing setting counts as on, 0 as off, and another number such as 7 as on.
  const struct {
    std::optional<int> sound, vibro;
    bool soundOn, vibroOn;
  } cases[] = {
      {std::nullopt, std::nullopt, true, true}, {0, 1, false, true}, {7, 0, true, false}, {0, 0, false, false}};
  ShipGlobalSounds();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound.value_or(-1) << " vibro " << c.vibro.value_or(-1));
    // The store outlives one round of the loop, so the previous case's values must go before a
    // missing key can be tested.
    SaveService::DeleteValue(AudioManager::CONST_SOUND_KEY);
    SaveService::DeleteValue(AudioManager::CONST_VIBRO_KEY);
    Store(AudioManager::CONST_SOUND_KEY, c.sound);
    Store(AudioManager::CONST_VIBRO_KEY, c.vibro);
    AudioManager* manager = CreateManager();
    EXPECT_EQ(manager->Source()->Mute(), !c.soundOn);
    EXPECT_EQ(Tremolux::VibroManager::IsActive(), c.vibroOn);
    // The manager is removed and a frame run before the next case creates its own, so two of them
    // do not overlap.
    engine::GameObject::Destroy(&manager->GetGameObject());
    engine.Step();
  }
}

TEST_F(AudioManagerTest, SettingTheSoundAlsoReappliesTheHapticsSettingFromTheCache) {
  ShipGlobalSounds();
  // Stored as off before creation, so the manager starts with haptics off. SetIsSound must then
  // undo the outside change below, although it is only asked about sound.
  Store(AudioManager::CONST_VIBRO_KEY, 0);
  AudioManager* manager = CreateManager();
  Tremolux::VibroManager::ChangeState(true);  // something else switched haptics on meanwhile
  manager->SetIsSound(true);
  EXPECT_FALSE(Tremolux::VibroManager::IsActive());
}

TEST_F(AudioManagerTest, HapticsOffSilencesEveryLaterRequestUntilSwitchedOnAgain) {
  ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  manager->SetIsVibro(false);
  EXPECT_EQ(Stored(AudioManager::CONST_VIBRO_KEY), 0);
  // Set before both requests: the first must be dropped and the second delivered. If the first got
  // through, the count would be 2 and the test would fail.
  EXPECT_CALL(*haptics, Impact(Tremolux::ImpactFeedback::Soft)).Times(1);
  Tremolux::VibroManager::Impact(Tremolux::ImpactFeedback::Soft);
  manager->SetIsVibro(true);
  EXPECT_EQ(Stored(AudioManager::CONST_VIBRO_KEY), 1);
  Tremolux::VibroManager::Impact(Tremolux::ImpactFeedback::Soft);
}

// Settings are read from the store on every call, so a change made elsewhere is seen.
TEST_F(AudioManagerTest, TheSettingsAreReReadOnEveryCall) {
  ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  // Written past the manager, straight into the store, after it was created. A value remembered at
  // creation would still read as on.
  SaveService::SaveBool(AudioManager::CONST_SOUND_KEY, false);
  SaveService::SaveBool(AudioManager::CONST_VIBRO_KEY, false);
  EXPECT_FALSE(manager->IsSound());
  EXPECT_FALSE(manager->IsVibro());
}

TEST_F(AudioManagerTest, EachOperationPlaysItsClipOfTheGlobalSet) {
  SoundData* sounds = ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  // Operations with a single clip name their file; those that draw from a list accept whichever of
  // its files comes up.
  const struct {
    const char* name;
    std::function<void(AudioManager&)> play;
    std::set<std::string> files;
  } cases[] = {
      {"click", [](AudioManager& m) { m.PlaySoundClickedButton(); }, {"click.wav"}},
      {"single reward", [](AudioManager& m) { m.PlaySoundShowSingleReward(); }, {"show_reward.wav"}},
      {"mini shop", [](AudioManager& m) { m.PlaySoundMiniShop(); }, {"mini_shop.wav"}},
      {"buy", [](AudioManager& m) { m.PlaySoundBuySkin(); }, {"buy.wav"}},
      {"refused", [](AudioManager& m) { m.PlaySoundErrorBuySkin(); }, {"refused_buy.wav"}},
      {"bonus offer", [](AudioManager& m) { m.PlaySoundShowSimpleDimple(); }, {"bonus_offer.wav"}},
      {"pop", [](AudioManager& m) { m.PlaySoundPopIt(); }, FilesOf(sounds->m_popItSounds)},
      {"merge", [](AudioManager& m) { m.PlaySoundPopItMerge(); }, FilesOf(sounds->m_popItMergeSounds)},
      {"final merge", [](AudioManager& m) { m.PlaySoundPopItMergeFinal(); }, FilesOf(sounds->m_popItMergeFinalSounds)},
      {"win", [](AudioManager& m) { m.PlaySoundPopItWin(); }, FilesOf(sounds->m_popItWinSounds)},
      {"crystal", [](AudioManager& m) { m.PlaySoundPopItCrystal(); }, FilesOf(sounds->m_popItCrystalSounds)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty list in the shipped set would make the check below fail for the wrong reason, so it
    // is reported here first.
    ASSERT_FALSE(c.files.empty());
    c.play(*manager);
    EXPECT_TRUE(c.files.count(LastPlayed())) << LastPlayed();
  }
  // No frame is run between the cases, so none of the 11 sounds can have ended, and each needs a
  // channel of its own.
  EXPECT_EQ(mixer->BusyChannels(), static_cast<int>(std::size(cases))) << "every sound overlaps the others";
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AudioManagerTest, RandomSoundsDrawEveryClipOfTheList) {
  SoundData* sounds = ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  std::set<std::string> heard;
  // Enough draws that missing a clip is very unlikely: with 10 equally likely clips, the chance
  // that one stays unheard is about 10 * 0.9^200, or 7 in a billion.
  for (int i = 0; i < 200; ++i) {
    manager->PlaySoundPopIt();
    heard.insert(LastPlayed());
    // Lets 0.05 seconds pass between pops, spreading the 200 sounds over 10 seconds instead of
    // starting them all at the same instant.
    engine.Step(0.05);
  }
  EXPECT_EQ(heard, FilesOf(sounds->m_popItSounds));
}

TEST_F(AudioManagerTest, WithoutAGlobalSetTheGameIsSilentWithOneWarning) {
  AudioManager* manager = CreateManager();
  manager->PlaySoundPopIt();
  manager->PlaySoundClickedButton();
  // An empty list of clips must be accepted quietly too, adding neither a sound nor a second
  // warning.
  manager->PlayRandomSound({});
  EXPECT_TRUE(mixer->Played().empty());
  // An ASSERT, because the next line reads the first log entry and needs it to exist.
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("no SoundData"));
}

TEST_F(AudioManagerTest, TheInstanceIsGoneWithItsObject) {
  ShipGlobalSounds();
  AudioManager* manager = CreateManager();
  engine::GameObject::Destroy(&manager->GetGameObject());
  engine.Step();
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
