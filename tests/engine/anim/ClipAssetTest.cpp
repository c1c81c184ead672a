/*
 * Checks animation clips from single key tracks up to JSON assets played on a scene. The first
 * tests evaluate tracks and wrap modes directly. The fixture then writes clip files into a
 * temporary asset root, loads them through the engine's asset database and either samples them on
 * a small object tree or lets an Animation component play them while the engine steps. Broken
 * files must load as null and log an error that names the place of the fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine::test {
namespace {

// One reading of the track built in the test, whose keys are 0 at time 0, 10 at time 1 and 20 at
// time 2.
struct SampleCase {
  KeyframeTrack::Interpolation interpolation;
  float time;
  float expected;
};

TEST(KeyframeTrackTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
  // Times before the first key and after the last give the end values, so -1 reads 0 and 9 reads
  // 20. Constant holds a key's value until the next key's own time: 0 at 0.9, but 10 at exactly 1.
  // Smooth eases with 3t² - 2t³: at t = 0.25 that is 0.15625, times 10 gives 1.5625.
  const SampleCase cases[] = {
      {KeyframeTrack::Interpolation::Linear, -1, 0},    {KeyframeTrack::Interpolation::Linear, 0.5f, 5},
      {KeyframeTrack::Interpolation::Linear, 1.5f, 15}, {KeyframeTrack::Interpolation::Linear, 9, 20},
      {KeyframeTrack::Interpolation::Constant, 0.9f, 0}, {KeyframeTrack::Interpolation::Constant, 1, 10},
      {KeyframeTrack::Interpolation::Smooth, 0.25f, 1.5625f},
  };
  for (const SampleCase& c : cases) {
    KeyframeTrack track("", AnimatedProperty::Position, c.interpolation);
    track.AddKey(2, glm::vec4(20));
    track.AddKey(0, glm::vec4(0));  // keys are kept in time order
    track.AddKey(1, glm::vec4(10));
    EXPECT_NEAR(track.Evaluate(c.time).x, c.expected, 1e-4) << static_cast<int>(c.interpolation) << " at " << c.time;
  }
}

TEST(AnimationClipTest, WrapModesMapThePlayheadIntoTheClip) {
  struct Case {
    WrapMode mode;
    float time, expected;
  };
  // The clip is 1 s long. Once and ClampForever stop at the end, and Loop keeps the remainder, so
  // 2.25 becomes 0.25. PingPong repeats every 2 s and runs backwards in the second half: 1.25
  // gives 2 - 1.25 = 0.75, while 2.25 is going forwards again at 0.25.
  const Case cases[] = {{WrapMode::Once, 1.5f, 1},      {WrapMode::ClampForever, 3, 1}, {WrapMode::Loop, 2.25f, 0.25f},
                        {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f}};
  for (const Case& c : cases) {
    AnimationClip clip("c", 1, c.mode);
    EXPECT_FLOAT_EQ(clip.WrapTime(c.time), c.expected) << static_cast<int>(c.mode) << " at " << c.time;
  }
}

class ClipAssetTest : public ::testing::Test {
 protected:
  ClipAssetTest() {
    // The types must be registered before a test loads a clip, because loading looks up the
    // component types and fields that the tracks name.
    RegisterAnimTypes();
    ui::RegisterUiTypes();  // tracks name the UI components' fields
    // The test's name is part of the folder name, so tests running side by side with the same seed
    // don't share or delete each other's files.
    root = std::filesystem::temp_directory_path() / ("pop-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An ofstream doesn't create missing folders, so Write depends on this one.
    std::filesystem::create_directories(root / "Anim");
    engine.Assets().SetRoot(root);
  }
  ~ClipAssetTest() override { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // goes on to load it. Load takes the same path without the extension.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / "Anim" / (name + ".json")) << text; }

  Engine engine;
  std::filesystem::path root;
};

TEST_F(ClipAssetTest, AuthoredClipAnimatesUiPropertiesAndActivity) {
  Write("Show", R"({"type": "AnimationClip", "fields": {"wrapMode": "once", "tracks": [
      {"path": "Icon", "property": "anchoredPosition", "keys": [{"time": 0, "value": [0, -100]}, {"time": 0.5, "value": [0, 0]}]},
      {"path": "Icon", "property": "color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 0.5, "value": [1, 1, 1, 1]}]},
      {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]},
      {"path": "Badge", "property": "active", "interpolation": "constant",
       "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]}]}})");
  auto* clip = engine.Assets().Load<AnimationClip>("Anim/Show");
  ASSERT_NE(clip, nullptr);
  // The file gives neither a name nor a length: the name comes from the asset path, and the length
  // from the latest key, at 0.5 s.
  EXPECT_EQ(clip->ClipName(), "Show");
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);

  GameObject* panel = GameObject::Create("Panel");
  auto* group = panel->AddComponent<ui::CanvasGroup>();
  GameObject* icon = GameObject::Create("Icon", &panel->GetTransform());
  auto* image = icon->AddComponent<ui::Image>();
  GameObject* badge = GameObject::Create("Badge", &panel->GetTransform());

  // At 0.25 s the tracks that end at 0.5 s are halfway: y goes from -100 to -50, and green and
  // blue from 0 to 0.5. The alpha track has no path, so it acts on the panel itself, and it has
  // just reached its last key. The badge holds 0 until 0.4 s and stays inactive.
  clip->Sample(*panel, 0.25f);
  EXPECT_EQ(ui::RectTransform::Of(*icon).AnchoredPosition(), glm::vec2(0, -50));
  EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  EXPECT_FALSE(badge->ActiveSelf());
  clip->Sample(*panel, 0.45f);
  EXPECT_TRUE(badge->ActiveSelf());
}

// A track names a component's field as "Type.field"; the type's field table says what it can animate
// and how, and the track writes through the component's setter (the slider clamps and moves its fill).
TEST_F(ClipAssetTest, ClipAnimatesComponentFieldsThroughTheirTables) {
  Write("Fill", R"({"type": "AnimationClip", "fields": {"tracks": [
      {"path": "Bar", "property": "Slider.value", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
      {"path": "Bar", "property": "Image.fillAmount", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      {"path": "Bar", "property": "Image.alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
      {"path": "Label", "property": "Text.color", "keys": [{"time": 0, "value": [0, 0, 0, 1]}, {"time": 1, "value": [1, 1, 1, 1]}]}]}})");
  auto* clip = engine.Assets().Load<AnimationClip>("Anim/Fill");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Tracks()[0].Field().Name(), "Slider.value");

  GameObject* panel = GameObject::Create("Panel");
  GameObject* bar = GameObject::Create("Bar", &panel->GetTransform());
  auto* image = bar->AddComponent<ui::Image>();
  auto* slider = bar->AddComponent<ui::Slider>();
  GameObject* fill = GameObject::Create("Fill", &bar->GetTransform());
  // Gives the slider a rect to move, so that the test can tell a write through the setter from a
  // bare change of the value.
  slider->SetFillRect(&ui::RectTransform::Of(*fill));
  std::vector<float> changes;
  slider->OnValueChanged().Subscribe([&changes](float v) { changes.push_back(v); });
  auto* label = GameObject::Create("Label", &panel->GetTransform())->AddComponent<ui::Text>();

  auto* player = panel->AddComponent<Animation>();
  player->AddClip(clip);
  // Leaves the explicit Play below as the one thing that starts the clip.
  player->SetPlayAutomatically(false);
  ASSERT_TRUE(player->Play("Fill"));
  // Playback is at 0.25 s of a 1 s clip: the slider's track gives 2 * 0.25 = 0.5, the fill amount
  // 0.25, and alpha 1 - 0.25 = 0.75.
  engine.StepFrames(2, 0.125);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(ui::RectTransform::Of(*fill).AnchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.75f);
  EXPECT_EQ(label->GetColor(), (Color{0.25f, 0.25f, 0.25f, 1}));
  engine.StepFrames(6, 0.125);
  EXPECT_FLOAT_EQ(slider->Value(), 1);  // 1.5 asked, the slider's range ends at 1
  EXPECT_FALSE(changes.empty());
}

TEST_F(ClipAssetTest, ClipNamingAFieldNoTableAnimatesSaysWhatTheTypeAnimates) {
  Write("Odd", R"({"type": "AnimationClip", "fields": {"tracks": [
      {"property": "Slider.minValue", "keys": [{"time": 0, "value": 0}]}]}})");
  // Must exist before the load, since it is the load that logs the error.
  LogCapture log;
  // One bad track makes the whole load fail; the clip isn't returned without it.
  EXPECT_EQ(engine.Assets().Load<AnimationClip>("Anim/Odd"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "tracks[0].property': names 'minValue', which Slider does not animate "
                                            "(it animates value)"));
}

TEST_F(ClipAssetTest, BrokenClipIsReportedWithItsFileAndField) {
  struct Case {
    const char* fields;
    const char* field;
  };
  // Each entry has one fault and the path the error must give for it. The values are checked
  // against the property: scale refuses two numbers, and a color refuses a single one. A type that
  // isn't registered is reported at the property that names it, and a track without keys at its
  // key list.
  const Case cases[] = {
      {R"({"tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].property"},
      {R"({"tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]})", "tracks[0].keys[0].value"},
      {R"({"tracks": [{"property": "scale", "keys": []}]})", "tracks[0].keys"},
      {R"({"wrapMode": "sometimes"})", "wrapMode"},
      {R"({"events": [{"time": 1}]})", "events[0].operation"},
      {R"({"tracks": [{"property": "Sprocket.value", "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].property"},
      {R"({"tracks": [{"property": "Image.color", "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].keys[0].value"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a file and a log of its own, so an error left by an earlier case can't
    // satisfy the checks.
    const std::string name = "Broken" + std::to_string(n++);
    Write(name, std::string(R"({"type": "AnimationClip", "fields": )") + c.fields + "}");
    LogCapture log;
    EXPECT_EQ(engine.Assets().Load<AnimationClip>("Anim/" + name), nullptr) << c.field;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Anim/" + name)) << c.field;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field)) << c.field;
  }
}

TEST_F(ClipAssetTest, SceneClipPlayerTakesItsClipsByPath) {
  Write("Spin", R"({"type": "AnimationClip", "fields": {"tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]}]}})");
  // Has no keys to take a length from, so the length is written out.
  Write("Pulse", R"({"type": "AnimationClip", "fields": {"length": 2, "tracks": []}})");
  GameObject* object = GameObject::Create("o");
  auto* player = object->AddComponent<Animation>();
  ObjectReadContext context("scene.json", engine.Assets());
  player->ReadFields(nlohmann::json::parse(R"({"clips": ["Anim/Spin", "Anim/Pulse"]})"), context);
  // An ASSERT, because the lines below index the second state.
  ASSERT_EQ(player->GetClipCount(), 2);
  EXPECT_EQ(player->States()[1]->Name(), "Pulse");
  EXPECT_FLOAT_EQ(player->States()[1]->Length(), 2);
  // Four steps make 0.5 s, half of the turn from 0 to 90 degrees.
  engine.StepFrames(4, 0.125);  // the first clip is the default and plays by itself
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 45, 1e-3);
}

}  // namespace
}  // namespace engine::test
