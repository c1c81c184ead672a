/*
 * Builds UI objects from JSON text and checks that fields, nested children and button bindings
 * arrive in the live components. Types and named operations have to be registered before anything
 * is built, which the fixture's constructor does. A bad field makes the build return null and log
 * an error, while a binding to an unknown operation loads and only warns when clicked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReader.h"
#include "engine/core/Operations.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui::test {
namespace {

class ClickCounter : public Component {
 public:
  int closes = 0;
  std::string lastArgument;
};

class SceneFieldsTest : public UiFixture {
 protected:
  // Runs for each test. Repeating the registration is harmless, because a later one under the same
  // name and type replaces the earlier.
  SceneFieldsTest() {
    RegisterUiTypes();
    Operations::Register<ClickCounter>("CloseButtonClick", [](ClickCounter& c) { ++c.closes; });
    Operations::RegisterWithArgument<ClickCounter>(
        "Choose", [](ClickCounter& c, const std::string& argument) { c.lastArgument = argument; });
  }
  // The file name is only a label for error messages; nothing is read from disk. Text that is not
  // valid JSON makes the parser throw instead of returning null.
  GameObject* Build(const char* text) {
    return ObjectReader::Instantiate(nlohmann::json::parse(text), &canvasObject->GetTransform(), "panel.json");
  }
};

TEST_F(SceneFieldsTest, AuthoredPanelReadsItsRectanglesGroupsAndButtonBindings) {
  GameObject* panel = Build(R"({"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": true}],
    "children": [{"name": "Close", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "anchoredPosition": [-20, -20], "sizeDelta": [100, 100]},
      {"type": "Image", "color": [1, 0, 0, 1]},
      {"type": "Button", "onClick": [{"target": "", "operation": "CloseButtonClick"},
                                     {"target": "", "operation": "Choose", "argument": "skins"}]}]}]})");
  ASSERT_NE(panel, nullptr);
  // Added after the buttons were built, yet the click finds it, so the component that handles an
  // operation is looked up at the click and not at loading.
  auto* counter = panel->AddComponent<ClickCounter>();
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
  Transform* close = panel->GetTransform().Find("Close");
  ASSERT_NE(close, nullptr);
  // The pivot is the top-right corner, 20 in from the canvas corner: 1080 - 20 - 100 = 960 and
  // 1920 - 20 - 100 = 1800.
  EXPECT_EQ(RectTransform::Of(close->GetGameObject()).WorldRect(), (Rect{960, 1800, 100, 100}));
  // One tap runs both bindings, with and without an argument.
  Tap({1000, 1850});
  EXPECT_EQ(counter->closes, 1);
  EXPECT_EQ(counter->lastArgument, "skins");
}

TEST_F(SceneFieldsTest, BadFieldsAreReportedWithTheFileAndField) {
  // Capturing starts before the build, since the errors are logged while it runs.
  LogCapture log;
  EXPECT_EQ(Build(R"({"name": "P", "components": [{"type": "Text", "alignment": 12}]})"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "panel.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "alignment"));
  EXPECT_EQ(Build(R"({"name": "P", "components": [{"type": "Button", "onClick": [{"operation": "X"}]}]})"), nullptr);
  // The path names the list entry as well as the missing field.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "onClick[0].target"));
}

TEST_F(SceneFieldsTest, RegisteringAnOperationAgainReplacesItForThatType) {
  GameObject* object = GameObject::Create("o");
  auto* counter = object->AddComponent<ClickCounter>();
  Operations::Register<ClickCounter>("Twice", [](ClickCounter& c) { c.closes += 1; });
  Operations::Register<ClickCounter>("Twice", [](ClickCounter& c) { c.closes += 2; });
  // The result is the number of handlers run. A count of 2 afterwards shows that only the second
  // registration ran; both together would have given 3.
  EXPECT_EQ(Operations::Invoke(*object, "Twice"), 1);
  EXPECT_EQ(counter->closes, 2);
  EXPECT_EQ(Operations::Invoke(*object, "Unknown"), 0);
}

TEST_F(SceneFieldsTest, BindingToAMissingOperationWarnsAtTheClick) {
  GameObject* panel = Build(R"({"name": "P", "components": [
      {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "", "operation": "NoSuchThing"}]}]})");
  ASSERT_NE(panel, nullptr);
  // Capturing starts after the build, so the warning can only come from the press.
  LogCapture log;
  panel->GetComponent<Button>()->Press();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchThing"));
}

}  // namespace
}  // namespace engine::ui::test
