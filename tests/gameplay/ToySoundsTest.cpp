/*
 * Pops bubbles and reads what a null audio backend recorded: which clip played, how loud and at
 * what pitch. The fixture wires the services and the global sound set first; a test then creates
 * the audio manager, or leaves it out to show that the toy stays silent. Darkening of a popped
 * bubble is checked here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToyTestSupport.h"
#include "content/DataManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetDatabase.h"
#include "engine/prefs/PrefsService.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "feedback/AudioManager.h"
#include "feedback/FeedbackTypes.h"
#include "feedback/SoundData.h"

namespace toy::test {
namespace {

// The toy's pops reach the speakers through the scene's audio manager and its global sound set.
class ToySoundsTest : public ToyTest {
 protected:
  ToySoundsTest() {
    RegisterFeedbackTypes();
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before ownership moves to the audio service; it stays usable while
    // the engine keeps that backend.
    mixer = backend.get();
    engine::AudioService::Of(engine).SetBackend(std::move(backend));
    sounds = engine.Assets().Load<SoundData>("sounds/SoundData");
    auto data = std::make_unique<Game::DataManager>();
    data->m_SoundData = sounds;
    // The data manager holds the same sound set that the tests read, and it is in place before a
    // test creates an audio manager.
    engine.Assets().Add("Data Manager/DataManager", std::move(data));
    part.ShowPop();
  }

  // Matches by clip name, as a recorded play is compared by its name and not by the clip object.
  bool IsPopSound(const std::string& clip) const {
    for (const auto& pop : sounds->m_popItSounds)
      if (pop->Name() == clip) return true;
    return false;
  }

  engine::NullAudioBackend* mixer = nullptr;
  SoundData* sounds = nullptr;
  ContainerPopIt& part = MakePart("Part", 2);
};

TEST_F(ToySoundsTest, APopPlaysOneOfTheGlobalPopSoundsAndSoundOffPlaysItSilently) {
  AudioManager* audio = engine::GameObject::Create("Audio Manager")->AddComponent<AudioManager>();
  part.GetPopItItems()[0]->Pop();
  ASSERT_EQ(mixer->Played().size(), 1u);
  EXPECT_TRUE(IsPopSound(mixer->Played()[0].clip)) << mixer->Played()[0].clip;
  EXPECT_GT(mixer->Played()[0].volume, 0.0f);

  // With sound off the pop is still recorded, only at volume 0, so the count rises to two.
  audio->SetIsSound(false);
  part.GetPopItItems()[1]->Pop();
  ASSERT_EQ(mixer->Played().size(), 2u);
  EXPECT_EQ(mixer->Played()[1].volume, 0.0f);
}

TEST_F(ToySoundsTest, PopsOfOneSwipeRiseALittleAndAPoppedBubbleIsShadedDarker) {
  engine::GameObject::Create("Audio Manager")->AddComponent<AudioManager>();
  PopItItem& first = *part.GetPopItItems()[0];
  // Bubbles from the fixture have no renderer, so this one gets its own to make the shading
  // visible.
  auto* renderer = first.GetGameObject().AddComponent<engine::MeshRenderer>();
  const auto look = engine::Material::Create("bubble", nullptr, {0.9f, 0.5f, 0.6f, 1});
  renderer->SetSharedMaterial(look);
  first.Pop();
  part.GetPopItItems()[1]->Pop();
  ASSERT_EQ(mixer->Played().size(), 2u);
  // No time passes between the two pops, so they belong to one swipe. The second must be higher,
  // but by less than a tenth.
  EXPECT_GT(mixer->Played()[1].voicing.pitch, mixer->Played()[0].voicing.pitch);
  EXPECT_LT(mixer->Played()[1].voicing.pitch, mixer->Played()[0].voicing.pitch * 1.1f);
  // The darker colour has to sit on a separate material: darkening the shared one would change
  // whatever else uses it.
  EXPECT_NEAR(renderer->SharedMaterial()->GetColor().r, 0.9f * PopItItem::kDimpleShade, 1e-5);
  EXPECT_EQ(look->GetColor().r, 0.9f) << "the part's own look is left alone";
  first.UpdatePopItForBonusLevel();
  // Re-arming puts back the very same material object, not a lighter copy.
  EXPECT_EQ(renderer->SharedMaterial(), look);
}

TEST_F(ToySoundsTest, ABubbleWithItsLevelsOwnSoundPlaysThatOne) {
  engine::GameObject::Create("Audio Manager")->AddComponent<AudioManager>();
  // Taken from the win sounds, not from the pop sounds an ordinary pop draws on.
  const SoundData::Clip own = sounds->m_popItWinSounds.front();
  part.GetPopItItems()[0]->InitSound(own);
  part.GetPopItItems()[0]->Pop();
  ASSERT_EQ(mixer->Played().size(), 1u);
  EXPECT_EQ(mixer->Played()[0].clip, own->Name());
}

TEST_F(ToySoundsTest, WithoutAnAudioManagerTheToyIsSilent) {
  part.GetPopItItems()[0]->Pop();
  EXPECT_TRUE(mixer->Played().empty());
}

}  // namespace
}  // namespace toy::test
