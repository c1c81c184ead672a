/*
 * Drives AudioSource components against a NullAudioBackend, so that channels, volumes and endings
 * can be checked without a sound device. The fixture installs the backend in the engine's
 * AudioService and keeps a plain pointer to it; tests start sounds on a source, step the engine to
 * let time pass, then read the backend's record and its busy channels. FullMixerTest narrows the
 * backend to two channels to reach the point where none is free. AuthoredSourceTest adds a folder
 * of assets and fills sources from JSON fields instead of setters.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "tests/engine/audio/WavFile.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kRate = 1000;

// A clip of the given length in seconds, at a rate that makes lengths easy to read.
std::shared_ptr<const AudioClip> ClipOf(const std::string& name, double seconds) {
  // The cast turns seconds into a sample count: 0.1 s at 1000 samples a second is 100 samples, and
  // 1.0 s is 1000.
  return AudioClip::Create(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate), 100), kRate, 1);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  explicit AudioSourceTest(int channels = 4) {
    auto backend = std::make_unique<NullAudioBackend>(channels);
    // Taken before the move below, which leaves backend empty. The pointer does not own the
    // backend, so it is good only while the service keeps that backend installed.
    mixer = backend.get();
    AudioService::Of(engine).SetBackend(std::move(backend));
  }

  AudioSource* NewSource(const std::string& name = "speaker") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // Lists channels in order of starting, not what sounds now: ended sounds stay in the list, and a
  // dropped one shows as -1.
  std::vector<int> ChannelsPlayed() const {
    std::vector<int> channels;
    for (const PlayedSound& sound : mixer->Played()) channels.push_back(sound.channel);
    return channels;
  }

  Engine engine;
  NullAudioBackend* mixer = nullptr;
  std::shared_ptr<const AudioClip> pop = ClipOf("pop", 0.1);
  std::shared_ptr<const AudioClip> jingle = ClipOf("jingle", 1.0);
};

TEST_F(AudioSourceTest, OneShotsOverlapOnTheFirstFreeChannelsAndEndWithTheirClip) {
  AudioSource* source = NewSource();
  source->PlayOneShot(pop);
  source->PlayOneShot(pop);
  source->PlayOneShot(jingle);
  EXPECT_THAT(ChannelsPlayed(), ElementsAre(0, 1, 2));
  EXPECT_EQ(mixer->BusyChannels(), 3);

  // Twelve steps of 0.01 s make 0.12 s: enough to end both pops, far too little for the 1.0 s
  // jingle, which keeps channel 2.
  engine.StepFrames(12, 0.01);  // past the pops' 0.1 s
  EXPECT_EQ(mixer->BusyChannels(), 1);
  source->PlayOneShot(pop);
  EXPECT_EQ(ChannelsPlayed().back(), 0) << "the first channel is free again";
  EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the source's clip";
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsEverythingTheSourceStarted) {
  AudioSource* source = NewSource();
  source->SetClip(jingle);
  source->Play();
  source->Play();
  source->PlayOneShot(pop);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(mixer->BusyChannels(), 2) << "the second Play replaced the first";
  // The record counts starts, so the replaced Play is still in it: two Plays and one one-shot make
  // three, while only two channels are busy.
  EXPECT_EQ(mixer->Played().size(), 3u);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(mixer->BusyChannels(), 0);
}

TEST_F(AudioSourceTest, MuteSilencesWhatIsSoundingWithoutStoppingIt) {
  AudioSource* source = NewSource();
  source->SetVolume(0.8f);
  source->SetClip(jingle);
  source->Play();
  source->PlayOneShot(jingle, 0.5f);
  source->SetMute(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(mixer->BusyChannels(), 2);
  // The record holds the volume at the start, which the later mute does not rewrite: 0.8 for the
  // clip on channel 0, and 0.8 * 0.5 = 0.4 for the one-shot on channel 1.
  for (const PlayedSound& sound : mixer->Played()) EXPECT_FLOAT_EQ(sound.volume, sound.channel == 0 ? 0.8f : 0.4f);

  source->PlayOneShot(pop);
  EXPECT_FLOAT_EQ(mixer->Played().back().volume, 0.0f) << "a sound started while muted is silent too";

  source->SetMute(false);
  source->SetVolume(0.5f);
  // Each voice keeps its own scale and is multiplied by the new source volume: 0.5 * 1, 0.5 * 0.5
  // and 0.5 * 1. The third began at zero under mute, so its scale must have been remembered apart
  // from the volume it was started with.
  EXPECT_THAT((std::vector{mixer->ChannelVolume(0), mixer->ChannelVolume(1), mixer->ChannelVolume(2)}),
              ElementsAre(0.5f, 0.25f, 0.5f));
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
  AudioSource* source = NewSource();
  // The first pair names the element type, which lets the others be bare braces.
  for (const auto& [asked, kept] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
    source->SetVolume(asked);
    EXPECT_FLOAT_EQ(source->Volume(), kept);
  }
}

class FullMixerTest : public AudioSourceTest {
 protected:
  FullMixerTest() : AudioSourceTest(2) {}
};

TEST_F(FullMixerTest, WithEveryChannelBusyASoundIsDropped) {
  AudioSource* source = NewSource();
  for (int i = 0; i < 3; ++i) source->PlayOneShot(jingle);
  // The third sound is recorded with channel -1, and the two already sounding keep their channels.
  EXPECT_THAT(ChannelsPlayed(), ElementsAre(0, 1, -1));
  EXPECT_EQ(mixer->BusyChannels(), 2);
}

// A source keeps the voices it started; once one has ended, its channel may carry another
// source's sound, which the first source must not stop or re-volume.
TEST_F(FullMixerTest, ASourceCannotTouchALaterSoundOnAChannelItOnceUsed) {
  AudioSource* first = NewSource("first");
  AudioSource* second = NewSource("second");
  first->PlayOneShot(pop);
  engine.StepFrames(12, 0.01);
  second->PlayOneShot(jingle);
  // The rest of the test proves something only if the second source really got the channel that
  // the first one's pop gave up.
  ASSERT_EQ(mixer->Played().back().channel, 0);

  first->SetMute(true);
  first->Stop();
  EXPECT_EQ(mixer->BusyChannels(), 1);
  // Still at full volume: a mute that went by channel number alone would have set it to 0, and a
  // stop would have freed the channel.
  EXPECT_FLOAT_EQ(mixer->ChannelVolume(0), 1.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsItsSounds) {
  AudioSource* disabled = NewSource("disabled");
  AudioSource* destroyed = NewSource("destroyed");
  for (AudioSource* source : {disabled, destroyed}) {
    source->SetClip(jingle);
    source->Play();
    source->PlayOneShot(jingle);
  }
  // Two sources with a clip and a one-shot each fill the four default channels.
  EXPECT_EQ(mixer->BusyChannels(), 4);
  disabled->GetGameObject().SetActive(false);
  EXPECT_EQ(mixer->BusyChannels(), 2);
  GameObject::Destroy(&destroyed->GetGameObject());
  // Destruction is checked after a step, whereas SetActive above must work at once. The step of
  // 0.01 s is much shorter than the jingle, so the sounds cannot have ended by themselves.
  engine.Step(0.01);
  EXPECT_EQ(mixer->BusyChannels(), 0);
}

TEST_F(AudioSourceTest, NothingToPlayIsNotASound) {
  LogCapture log;
  AudioSource* source = NewSource();
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(mixer->Played().empty());
  // Two empty requests, one without a clip and one with a null clip, give a single warning between
  // them.
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("\"speaker\""));
}

class AuthoredSourceTest : public AudioSourceTest {
 protected:
  // The base constructor has already set up the engine, and the assets folder is a member, so both
  // exist when this body runs.
  AuthoredSourceTest() { engine.Assets().SetRoot(assets.Path()); }

  // Makes a new source on each call and fills it the way a scene would, with the scene path given
  // to the context.
  AudioSource* Read(const nlohmann::json& fields) {
    AudioSource* source = NewSource();
    ObjectReadContext context("scenes/Test.json", engine.Assets());
    source->ReadFields(fields, context);
    return source;
  }

  TempFolder assets{"audio-source-assets"};
  LogCapture log;
};

TEST_F(AuthoredSourceTest, TheClipComesFromTheAssetsFolderOnceForEverySource) {
  WavFile::Mono16({1, 2, 3, 4, 5}).Write(assets.Path() / "sounds" / "click.wav");
  AudioSource* a = Read({{"clip", "sounds/click.wav"}, {"volume", 0.25}, {"mute", true}});
  AudioSource* b = Read({{"clip", "sounds/click.wav"}});
  ASSERT_TRUE(a->Clip());
  // Compares shared pointers, so this asks for the very same clip object, not merely equal
  // samples.
  EXPECT_EQ(a->Clip(), b->Clip());
  EXPECT_EQ(a->Clip()->FrameCount(), 5u);
  EXPECT_FLOAT_EQ(a->Volume(), 0.25f);
  EXPECT_TRUE(a->Mute());
  EXPECT_FALSE(b->Mute());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AuthoredSourceTest, AMissingClipIsNamedOnceAndPlaysSilence) {
  AudioSource* a = Read({{"clip", "sounds/gone.wav"}});
  Read({{"clip", "sounds/gone.wav"}});
  // Two sources asked for the missing file, yet one error is logged, so the second read must not
  // report the failure again.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("sounds/gone.wav"));
  a->Play();
  // A silent clip still counts as a start in the record, but one step later the source is no
  // longer playing.
  ASSERT_EQ(mixer->Played().size(), 1u);
  EXPECT_TRUE(a->Clip()->IsSilent());
  engine.Step(0.01);
  EXPECT_FALSE(a->IsPlaying());
}

}  // namespace
}  // namespace engine::test
