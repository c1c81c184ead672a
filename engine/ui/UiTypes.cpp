/*
 * Fills two registries: component types under the names used in scene files, and named operations
 * that authored bindings and clip events can call on them. It has to run before anything looks up
 * these names. An operation is tied to its component type, and one with an argument receives it as
 * a string that the lambda converts where needed.
 */
#include "engine/ui/UiTypes.h"

#include <cstdlib>
#include <string>

#include "engine/core/Operations.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToneEffect.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

void RegisterUiTypes() {
  // The string, not the C++ class name, is the key that scene files use. Renaming a class leaves
  // existing scenes working as long as its string stays the same.
  TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
  TypeRegistry::RegisterComponent<Canvas>("Canvas");
  TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
  TypeRegistry::RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
  TypeRegistry::RegisterComponent<EventSystem>("EventSystem");
  TypeRegistry::RegisterComponent<Image>("Image");
  TypeRegistry::RegisterComponent<Text>("Text");
  // Selectable has no include of its own here; its declaration arrives through one of the headers
  // above, so take care when removing includes.
  TypeRegistry::RegisterComponent<Selectable>("Selectable");
  TypeRegistry::RegisterComponent<Slider>("Slider");
  TypeRegistry::RegisterComponent<Button>("Button");
  TypeRegistry::RegisterComponent<ScrollRect>("ScrollRect");
  TypeRegistry::RegisterComponent<HorizontalScrollSnap>("HorizontalScrollSnap");
  TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  TypeRegistry::RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
  TypeRegistry::RegisterComponent<RectMask>("RectMask");
  TypeRegistry::RegisterComponent<ToneEffect>("ToneEffect");
  TypeRegistry::RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
  TypeRegistry::RegisterComponent<Slider>("Slider");

  // What authored bindings and clip events may call on UI components.
  Operations::Register<Button>("Press", [](Button& b) { b.Press(); });
  // The argument goes through unchanged, and Text::SetText ignores a string equal to the current
  // one.
  Operations::RegisterWithArgument<Text>("SetText", [](Text& t, const std::string& text) { t.SetText(text); });
  // The page number arrives as text and is read by atoi: "2" goes to page 2, while text that
  // doesn't start with a number gives 0 and goes to page 0.
  Operations::RegisterWithArgument<HorizontalScrollSnap>(
      "GoToPage", [](HorizontalScrollSnap& s, const std::string& page) { s.GoToPage(std::atoi(page.c_str())); });
  Operations::Register<HorizontalScrollSnap>("NextPage", [](HorizontalScrollSnap& s) { s.NextPage(); });
  Operations::Register<HorizontalScrollSnap>("PreviousPage", [](HorizontalScrollSnap& s) { s.PreviousPage(); });
}

}  // namespace engine::ui
