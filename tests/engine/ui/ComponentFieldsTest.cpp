/*
 * Builds small object trees from JSON, each with one component under test, and checks how the
 * component's fields are read. One parameterised suite feeds a bad value and expects the build to
 * return null and log an error naming the file, the object path and the field. The other feeds
 * acceptable values, runs the row's own check on the finished object and expects no logged error.
 * Both share a fixture that registers the component types before anything is built, and both are
 * tables, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToneEffect.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui::test {
namespace {

// A panel "P" with one child "Bar" holding the component under test (and a rectangle), as a scene
// file would describe it.
class ComponentFieldsFixture : public UiFixture {
 protected:
  // Registration comes before any Build call, since the JSON refers to components by type name.
  // GoogleTest constructs a fixture for each test, so these calls repeat when several tests run in
  // one process and have to tolerate that.
  ComponentFieldsFixture() {
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterParticleTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
  }
  // The argument is one complete JSON object, spliced in after Bar's RectTransform, so it needs
  // its own braces and no trailing comma. Malformed text makes the parser throw, which shows up as
  // an exception in the test and not as a rejected field. Bar also gets a child named Fill, which
  // gives a component something to refer to.
  GameObject* Build(const std::string& component) {
    const std::string text = R"({"name": "P", "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, )" +
                             component + R"(], "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]}]})";
    // Hanging the tree under the canvas is what makes the reported paths start with Canvas/P/Bar.
    // The JSON is already parsed here, so the last argument serves as the file name quoted in
    // error messages.
    return ObjectReader::Instantiate(nlohmann::json::parse(text), &canvasObject->GetTransform(), "panel.json");
  }
};

struct BadField {
  // Becomes the last part of the test's name through the lambda that closes the table, so it must
  // be unique within the table and use just ASCII letters, digits and underscores.
  const char* name;
  const char* component;
  // A row writes this from the type name onwards, and the test puts the file name and object path
  // in front. A row may stop before the reason, as "Image.color'" does, which leaves the wording
  // of the message open.
  const char* expected;  // "field '<object path> <type>.<field>': <what is wrong>"
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter. Without it the struct would be printed as raw bytes.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam to a fixture that already derives from the GoogleTest base
// class through UiFixture.
class BadFieldTest : public ComponentFieldsFixture, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, NamesTheFileTheObjectPathAndTheField) {
  // Capturing has to start before the build, because the error is logged while the tree is being
  // read.
  LogCapture log;
  // One bad field fails the whole tree: the caller gets null and not a panel with the component
  // left out or set to defaults.
  EXPECT_EQ(Build(GetParam().component), nullptr);
  // For the SliderDirection row this gives "panel.json: field 'Canvas/P/Bar Slider.direction': is
  // out of range (9)".
  const std::string expected = std::string("panel.json: field 'Canvas/P/Bar ") + GetParam().expected;
  // On failure the first captured line is shown; testing for an empty log first keeps the index
  // valid when nothing was logged.
  EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << (log.Lines().empty() ? "no log line" : log.Lines()[0].text);
}

// The rows cover values of the wrong kind, numbers outside a limit, unknown enumerator names,
// missing members, a reference to no object and a limit that depends on another field. Nested
// members are joined with dots and array elements carry their index, as in
// ParticleSystem.emission.bursts[0].count. A field is reported under the type written in the JSON,
// so the scrolling field inertia appears as HorizontalScrollSnap.inertia.
INSTANTIATE_TEST_SUITE_P(
    Components, BadFieldTest,
    ::testing::Values(
        BadField{"ImageTypeOutOfRange", R"({"type": "Image", "imageType": 7})", "Image.imageType': is out of range (7)"},
        BadField{"ImageFillAmountText", R"({"type": "Image", "fillAmount": "full"})",
                 "Image.fillAmount': must be a number"},
        BadField{"ImageColourOfTheBase", R"({"type": "Image", "color": "red"})", "Image.color'"},
        BadField{"TextTooSmall", R"({"type": "Text", "fontSize": 0})", "Text.fontSize': must be at least 1"},
        BadField{"TextUnknownAlignment", R"({"type": "Text", "alignment": "Centre"})",
                 "Text.alignment': names the unknown value 'Centre' (one of UpperLeft"},
        BadField{"SliderDirection", R"({"type": "Slider", "direction": 9})", "Slider.direction': is out of range (9)"},
        BadField{"SliderFillNobody", R"({"type": "Slider", "fillRect": "Nobody"})",
                 "Slider.fillRect': no object at 'Nobody'"},
        BadField{"ButtonBindingWithoutTarget", R"({"type": "Button", "onClick": [{"operation": "X"}]})",
                 "Button.onClick[0].target': is missing"},
        BadField{"GridPaddingText", R"({"type": "GridLayoutGroup", "padding": {"left": "wide"}})",
                 "GridLayoutGroup.padding.left': must be a number"},
        BadField{"RowAlignment", R"({"type": "HorizontalLayoutGroup", "childAlignment": 12})",
                 "HorizontalLayoutGroup.childAlignment': is out of range (12)"},
        BadField{"FitterFit", R"({"type": "ContentSizeFitter", "verticalFit": "Tight"})",
                 "ContentSizeFitter.verticalFit': names the unknown value 'Tight'"},
        BadField{"ScrollMovement", R"({"type": "ScrollRect", "movementType": 3})",
                 "ScrollRect.movementType': is out of range (3)"},
        BadField{"SnapPageOfTheBase", R"({"type": "HorizontalScrollSnap", "inertia": "yes"})",
                 "HorizontalScrollSnap.inertia': must be true or false"},
        BadField{"ToneColour", R"({"type": "ToneEffect", "effectColor": [1]})", "ToneEffect.effectColor'"},
        BadField{"AudioVolume", R"({"type": "AudioSource", "volume": "loud"})", "AudioSource.volume': must be a number"},
        BadField{"CameraWideOpen", R"({"type": "Camera", "fieldOfView": 200})",
                 "Camera.fieldOfView': must lie between 0 and 180 degrees"},
        BadField{"CameraFarBeforeNear", R"({"type": "Camera", "nearClipPlane": 2, "farClipPlane": 1})",
                 "Camera.farClipPlane': must lie beyond the near clip plane"},
        BadField{"ParticlesNoDuration", R"({"type": "ParticleSystem", "duration": 0})",
                 "ParticleSystem.duration': must be positive"},
        BadField{"ParticlesBurstCount", R"({"type": "ParticleSystem", "emission": {"bursts": [{"time": 1}]}})",
                 "ParticleSystem.emission.bursts[0].count': is missing"},
        BadField{"ParticlesSpace", R"({"type": "ParticleSystem", "simulationSpace": "galactic"})",
                 "ParticleSystem.simulationSpace': names the unknown value 'galactic' (one of local, world)"},
        BadField{"ParticlesSizeRange", R"({"type": "ParticleSystem", "startSize": [1, 2, 3]})",
                 "ParticleSystem.startSize': must be a number or [min, max]"},
        BadField{"ParticlesShape", R"({"type": "ParticleSystem", "shape": {"type": "torus"}})",
                 "ParticleSystem.shape.type': names the unknown value 'torus'"},
        BadField{"BoxSize", R"({"type": "BoxCollider", "size": 2})", "BoxCollider.size': must be an array of 3 numbers"},
        BadField{"AnimatorSpeed", R"({"type": "Animator", "speed": "fast"})", "Animator.speed': must be a number"}),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

// What an authored component holds once read: every field given comes through, each kept within
// what its setter allows, and a file without the field leaves the default.
struct ReadBack {
  const char* name;
  const char* component;
  // Receives the Bar object and not the component, so a row can fetch its own component type and
  // also reach Bar's children. An ASSERT inside it returns from the check alone, and the test body
  // carries on after it.
  std::function<void(GameObject& bar)> check;
};
void PrintTo(const ReadBack& c, std::ostream* os) { *os << c.name; }

class ReadBackTest : public ComponentFieldsFixture, public ::testing::WithParamInterface<ReadBack> {};

TEST_P(ReadBackTest, AuthoredFieldsArriveInTheComponent) {
  LogCapture log;
  GameObject* panel = Build(GetParam().component);
  // Stops here when the build was rejected, since the lines below dereference the panel; the first
  // log line then tells why.
  ASSERT_NE(panel, nullptr) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  Transform* bar = panel->GetTransform().Find("Bar");
  ASSERT_NE(bar, nullptr);
  GetParam().check(bar->GetGameObject());
  // Comes last so that it covers the build and the check together. A number that is merely pulled
  // into range, such as a fillAmount of 3, therefore has to be accepted without an error, unlike
  // the out-of-range values of the rejected rows.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Enumerators may be written by name or by number, and the rows use both: the first one gives
// imageType as "Filled" and fillMethod as 1.
INSTANTIATE_TEST_SUITE_P(
    Components, ReadBackTest,
    ::testing::Values(
        ReadBack{"Image",
                 R"({"type": "Image", "color": [1, 0, 0, 0.5], "raycastTarget": false, "imageType": "Filled",
                     "fillMethod": 1, "fillOrigin": 1, "fillAmount": 3})",
                 [](GameObject& o) {
                   auto* image = o.GetComponent<Image>();
                   EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
                   EXPECT_FALSE(image->RaycastTarget());
                   EXPECT_EQ(image->GetType(), Image::Type::Filled);
                   // The file says 1, so the numeric values of the enumerators are part of the
                   // file format, and reordering them would change what existing files mean.
                   EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Vertical);
                   EXPECT_EQ(image->FillOrigin(), 1);
                   EXPECT_FLOAT_EQ(image->FillAmount(), 1);  // clamped
                   // The row names no sprite, which leaves a null pointer and is not an error.
                   EXPECT_EQ(image->GetSprite(), nullptr);
                 }},
        ReadBack{"ImageDefaults", R"({"type": "Image"})",
                 [](GameObject& o) {
                   auto* image = o.GetComponent<Image>();
                   // Nothing but the type is given in this row, so these four values are what a
                   // file gets when it omits the fields. Changing a default changes the look of
                   // such files.
                   EXPECT_EQ(image->GetColor(), Color::White());
                   EXPECT_TRUE(image->RaycastTarget());
                   EXPECT_EQ(image->GetType(), Image::Type::Simple);
                   EXPECT_FLOAT_EQ(image->FillAmount(), 1);
                 }},
        ReadBack{"Text",
                 R"({"type": "Text", "text": "Level 3", "fontSize": 40, "alignment": 4, "color": [0, 0, 1, 1]})",
                 [](GameObject& o) {
                   auto* text = o.GetComponent<Text>();
                   EXPECT_EQ(text->GetText(), "Level 3");
                   EXPECT_EQ(text->FontSize(), 40);
                   // The number 4 and the name "MiddleCenter" used in the Grid row lead to the
                   // same enumerator.
                   EXPECT_EQ(text->GetAlignment(), Alignment::MiddleCenter);
                   EXPECT_EQ(text->GetColor(), (Color{0, 0, 1, 1}));
                   EXPECT_FALSE(text->FontFile().empty());  // the default font
                 }},
        ReadBack{"Slider",
                 R"({"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3.6,
                     "direction": "LeftToRight", "fillRect": "Bar/Fill", "interactable": false})",
                 [](GameObject& o) {
                   // The fill reference is written as a path that starts below the panel, hence
                   // "Bar/Fill" and not "Fill", although the slider itself sits on Bar.
                   auto* slider = o.GetComponent<Slider>();
                   // The authored 3.6 is rounded to the nearest whole number; cutting off the
                   // fraction would give 3.
                   EXPECT_FLOAT_EQ(slider->Value(), 4);  // whole numbers
                   // Derived from the rounded value: (4 - 0) / (10 - 0) = 0.4, where the authored
                   // 3.6 would have given 0.36.
                   EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
                   EXPECT_FALSE(slider->Interactable());
                   // the fill reference is resolved with the tree, and shows the value once awake
                   auto& fill = RectTransform::Of(o.GetTransform().Find("Fill")->GetGameObject());
                   // With LeftToRight the fill is sized through its upper x anchor, which takes
                   // the normalised value 0.4 and not the value 4.
                   EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.4f);
                 }},
        ReadBack{"Grid",
                 R"({"type": "GridLayoutGroup", "padding": {"left": 4, "top": 8}, "childAlignment": "MiddleCenter",
                     "cellSize": [50, 60], "spacing": [2, 3], "constraint": 1, "constraintCount": 0})",
                 [](GameObject& o) {
                   // The row also gives a constraintCount of 0, which has to be read without an
                   // error.
                   auto* grid = o.GetComponent<GridLayoutGroup>();
                   EXPECT_FLOAT_EQ(grid->GetPadding().left, 4);
                   EXPECT_FLOAT_EQ(grid->GetPadding().top, 8);
                   // The padding object may be partial: right is not in the JSON and stays 0 while
                   // left and top are set.
                   EXPECT_FLOAT_EQ(grid->GetPadding().right, 0);
                   EXPECT_EQ(grid->ChildAlignment(), Alignment::MiddleCenter);
                   EXPECT_EQ(grid->CellSize(), glm::vec2(50, 60));
                   EXPECT_EQ(grid->Spacing(), glm::vec2(2, 3));
                 }},
        ReadBack{"Row", R"({"type": "HorizontalLayoutGroup", "spacing": 12, "padding": {"bottom": 5}})",
                 [](GameObject& o) {
                   auto* row = o.GetComponent<HorizontalLayoutGroup>();
                   EXPECT_FLOAT_EQ(row->Spacing(), 12);
                   EXPECT_FLOAT_EQ(row->GetPadding().bottom, 5);
                   // Alignment is left out here, so this is the default for a layout group.
                   EXPECT_EQ(row->ChildAlignment(), Alignment::UpperLeft);
                 }},
        ReadBack{"Fitter", R"({"type": "ContentSizeFitter", "horizontalFit": 1})",
                 [](GameObject& o) {
                   auto* fitter = o.GetComponent<ContentSizeFitter>();
                   // Written as 1 in the file. The vertical fit on the next line is omitted and
                   // stays Unconstrained, so setting one axis leaves the other alone.
                   EXPECT_EQ(fitter->HorizontalFit(), ContentSizeFitter::Fit::PreferredSize);
                   EXPECT_EQ(fitter->VerticalFit(), ContentSizeFitter::Fit::Unconstrained);
                 }},
        ReadBack{"ScrollSnap",
                 R"({"type": "HorizontalScrollSnap", "vertical": true, "movementType": "Clamped", "elasticity": 0.3,
                     "inertia": false, "decelerationRate": 0.5, "startingPage": 2, "transitionSpeed": 9,
                     "fastSwipeSpeed": 400})",
                 [](GameObject& o) {
                   auto* snap = o.GetComponent<HorizontalScrollSnap>();
                   EXPECT_FALSE(snap->Vertical());  // pages run sideways whatever the file says
                   EXPECT_TRUE(snap->Horizontal());
                   // The enumeration belongs to ScrollRect, so this row shows the general
                   // scrolling fields and the paging fields being read from the same JSON object.
                   EXPECT_EQ(snap->GetMovementType(), ScrollRect::MovementType::Clamped);
                   EXPECT_FLOAT_EQ(snap->Elasticity(), 0.3f);
                   EXPECT_FALSE(snap->Inertia());
                   EXPECT_FLOAT_EQ(snap->DecelerationRate(), 0.5f);
                   EXPECT_EQ(snap->StartingPage(), 2);
                   EXPECT_FLOAT_EQ(snap->TransitionSpeed(), 9);
                   EXPECT_FLOAT_EQ(snap->FastSwipeSpeed(), 400);
                 }},
        ReadBack{"Tone", R"({"type": "ToneEffect", "effectFactor": 2, "colorFactor": 0.25, "effectColor": [0, 1, 0, 1]})",
                 [](GameObject& o) {
                   auto* tone = o.GetComponent<ToneEffect>();
                   EXPECT_FLOAT_EQ(tone->EffectFactor(), 1);  // clamped
                   // Already within range, so it arrives unchanged, whereas the factor of 2 above
                   // is cut to 1.
                   EXPECT_FLOAT_EQ(tone->ColorFactor(), 0.25f);
                   EXPECT_EQ(tone->EffectColor(), (Color{0, 1, 0, 1}));
                 }},
        ReadBack{"Audio", R"({"type": "AudioSource", "volume": 1.5, "mute": true})",
                 [](GameObject& o) {
                   auto* source = o.GetComponent<AudioSource>();
                   EXPECT_FLOAT_EQ(source->Volume(), 1);  // clamped
                   EXPECT_TRUE(source->Mute());
                   // As with an image's sprite, a source without a clip is valid and holds null.
                   EXPECT_EQ(source->Clip(), nullptr);
                 }},
        ReadBack{"Camera",
                 R"({"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.5, "farClipPlane": 80,
                     "backgroundColor": [0.1, 0.2, 0.3, 1]})",
                 [](GameObject& o) {
                   auto* camera = o.GetComponent<Camera>();
                   // The values respect the limits that the rejected camera rows break: 40 lies
                   // between 0 and 180 degrees, and the far plane at 80 is beyond the near plane
                   // at 0.5.
                   EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
                   EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.5f);
                   EXPECT_FLOAT_EQ(camera->FarClipPlane(), 80);
                   EXPECT_EQ(camera->BackgroundColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
                 }},
        ReadBack{"Particles",
                 R"({"type": "ParticleSystem", "duration": 2, "looping": false, "startLifetime": [1, 2],
                     "startSize": 0.5, "startColor": [1, 0, 0, 1], "maxParticles": 50, "playOnAwake": false,
                     "simulationSpace": "world", "stopAction": "destroy", "blend": "additive",
                     "emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 12, "cycles": 2}]},
                     "shape": {"type": "sphere", "radius": 3}, "sizeOverLifetime": [[0, 1], [1, 0]]})",
                 [](GameObject& o) {
                   const ParticleSettings& s = o.GetComponent<ParticleSystem>()->Settings();
                   EXPECT_FLOAT_EQ(s.duration, 2);
                   EXPECT_FALSE(s.looping);
                   // A two-element array is read as [min, max], so [1, 2] gives these two ends.
                   EXPECT_FLOAT_EQ(s.startLifetime.min, 1);
                   EXPECT_FLOAT_EQ(s.startLifetime.max, 2);
                   // A single number is accepted in place of a range; looking at max shows that it
                   // reaches the upper end too.
                   EXPECT_FLOAT_EQ(s.startSize.max, 0.5f);
                   EXPECT_EQ(s.startColor2, (Color{1, 0, 0, 1}));  // one colour given: both are it
                   EXPECT_EQ(s.maxParticles, 50);
                   EXPECT_EQ(s.space, SimulationSpace::World);
                   EXPECT_EQ(s.stopAction, StopAction::Destroy);
                   EXPECT_EQ(s.blend, BlendMode::Additive);
                   // An explicit zero has to be kept and not mistaken for a field left out, as
                   // this system emits through its burst.
                   EXPECT_FLOAT_EQ(s.rateOverTime, 0);
                   // An ASSERT is needed because the next lines index the first burst, which would
                   // be out of bounds in an empty list.
                   ASSERT_EQ(s.bursts.size(), 1u);
                   EXPECT_EQ(s.bursts[0].count, 12);
                   EXPECT_EQ(s.bursts[0].cycles, 2);
                   // The burst gives no interval, so this is the default that goes with its two
                   // cycles.
                   EXPECT_FLOAT_EQ(s.bursts[0].interval, 0.01f);
                   EXPECT_EQ(s.shape, EmitShape::Sphere);
                   EXPECT_FLOAT_EQ(s.shapeRadius, 3);
                   // The cone angle keeps its default even though the shape is a sphere.
                   EXPECT_FLOAT_EQ(s.coneAngle, 25);
                   // The keys run from 1 at time 0 to 0 at time 1, so halfway the curve gives 1 +
                   // 0.5 * (0 - 1) = 0.5.
                   EXPECT_FLOAT_EQ(s.sizeOverLifetime.Evaluate(0.5f), 0.5f);
                 }},
        ReadBack{"Box", R"({"type": "BoxCollider", "center": [0, 1, 0], "size": [-2, 2, 2]})",
                 [](GameObject& o) {
                   auto* box = o.GetComponent<BoxCollider>();
                   EXPECT_EQ(box->Center(), glm::vec3(0, 1, 0));
                   // The authored x size is -2: a negative extent arrives as its absolute value
                   // and is neither rejected nor cut to zero.
                   EXPECT_EQ(box->Size(), glm::vec3(2, 2, 2));
                 }},
        ReadBack{"Animator", R"({"type": "Animator", "speed": 2})",
                 [](GameObject& o) {
                   auto* animator = o.GetComponent<Animator>();
                   EXPECT_FLOAT_EQ(animator->Speed(), 2);
                   // An animator may be authored without a controller; the pointer is then null
                   // and no error is logged.
                   EXPECT_EQ(animator->Controller(), nullptr);
                 }}),
    [](const ::testing::TestParamInfo<ReadBack>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui::test
