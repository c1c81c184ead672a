/*
 * Asks which graphics lie under a screen point and compares their names, front-most first. The
 * fixture stacks a 200x200 image over a 400x400 one at the screen centre, so the centre hits both
 * and a point 150 to the right hits only the larger. Tests then hide, mask, group or re-sort
 * graphics and look at how the list changes. The last test checks how nested canvas groups
 * combine, without a ray cast.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RaycastTest : public UiFixture {
 protected:
  std::vector<std::string> NamesAt(glm::vec2 point) {
    std::vector<std::string> names;
    for (Graphic* g : EventSystem::RaycastAll(point)) names.push_back(g->GetGameObject().Name());
    return names;
  }
  // Declaration order matters: members are initialised top to bottom, and the later sibling lies
  // in front.
  Image* back = MakeImage("back", nullptr, {0, 0}, {400, 400});
  Image* front = MakeImage("front", nullptr, {0, 0}, {200, 200});
};

TEST_F(RaycastTest, AnswersFrontMostFirstAndOnlyInsideTheRectangle) {
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("front", "back"));
  EXPECT_THAT(NamesAt(kCentre + glm::vec2(150, 0)), ElementsAre("back"));
  EXPECT_THAT(NamesAt({10, 10}), IsEmpty());
}

TEST_F(RaycastTest, SkipsGraphicsThatAreNotTargetsOrAreHidden) {
  struct Case {
    const char* name;
    std::function<void()> hide;
  };
  const Case cases[] = {
      {"not a ray-cast target", [&] { front->SetRaycastTarget(false); }},
      {"inactive object", [&] { front->GetGameObject().SetActive(false); }},
      {"disabled component", [&] { front->SetEnabled(false); }},
      {"canvas group not blocking",
       [&] { front->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes whatever the previous case did, so that a case is judged by its own change alone. An
    // added canvas group stays on the object, so it is disabled instead, which removes its effect.
    front->SetRaycastTarget(true);
    front->SetEnabled(true);
    front->GetGameObject().SetActive(true);
    for (CanvasGroup* g : front->GetGameObject().GetComponents<CanvasGroup>()) g->SetEnabled(false);
    c.hide();
    EXPECT_THAT(NamesAt(kCentre), ElementsAre("back"));
  }
}

// Hit testing ignores colour alpha, so an invisible image can serve as a touch area.
TEST_F(RaycastTest, TransparentGraphicStillCatchesThePointer) {
  front->SetColor({1, 1, 1, 0});
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("front", "back"));
}

TEST_F(RaycastTest, ParentGroupThatDoesNotBlockLetsThePointerThroughUnlessAChildIgnoresIt) {
  RectTransform* panel = MakeRect("panel", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
  Image* button = MakeImage("button", &panel->GetGameObject(), {0, 0}, {100, 100});
  // The button is skipped, not treated as an obstacle: the images behind it still answer.
  group->SetBlocksRaycasts(false);
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("front", "back"));
  auto* own = button->GetGameObject().AddComponent<CanvasGroup>();
  // The button's own group blocks ray casts by default, and the panel's setting no longer reaches
  // it.
  own->SetIgnoreParentGroups(true);
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("button", "front", "back"));
}

TEST_F(RaycastTest, HigherSortingOrderCanvasAnswersFirst) {
  GameObject* overlayObject = GameObject::Create("Overlay");
  auto* overlay = overlayObject->AddComponent<Canvas>();
  // The second canvas gets a ray caster of its own so that its graphics can be hit.
  overlayObject->AddComponent<GraphicRaycaster>();
  overlay->SetSortingOrder(5);
  MakeImage("popup", overlayObject, {0, 0}, {100, 100});
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("popup", "front", "back"));
  overlay->SetSortingOrder(-1);
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("front", "back", "popup"));
}

TEST_F(RaycastTest, MaskCutsOffWhatLiesOutsideIt) {
  RectTransform* viewport = MakeRect("viewport", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  viewport->GetGameObject().AddComponent<RectMask>();
  MakeImage("item", &viewport->GetGameObject(), {0, 0}, {600, 100});
  EXPECT_THAT(NamesAt(kCentre), ElementsAre("item", "front", "back"));
  // The item is 600 wide and does reach this point, but the mask ends 50 from the centre.
  EXPECT_THAT(NamesAt(kCentre + glm::vec2(150, 0)), ElementsAre("back"));
}

TEST_F(RaycastTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
  RectTransform* outer = MakeRect("outer", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform* inner = MakeRect("inner", &outer->GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image* leaf = MakeImage("leaf", &inner->GetGameObject(), {0, 0}, {10, 10});
  leaf->SetColor({1, 1, 1, 0.8f});
  auto* a = outer->GetGameObject().AddComponent<CanvasGroup>();
  auto* b = inner->GetGameObject().AddComponent<CanvasGroup>();
  a->SetAlpha(0.5f);
  b->SetAlpha(0.5f);
  // 0.8 * 0.5 * 0.5: the graphic's own colour alpha counts here.
  EXPECT_FLOAT_EQ(leaf->InheritedAlpha(), 0.2f);
  a->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf->GetGameObject()));
  b->SetIgnoreParentGroups(true);
  // The outer group drops out, leaving 0.8 * 0.5, and with it goes its ban on interaction.
  EXPECT_FLOAT_EQ(leaf->InheritedAlpha(), 0.4f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf->GetGameObject()));
  b->SetEnabled(false);  // a disabled group says nothing
  // Disabling the inner group removes both its alpha and its wish to ignore parents, so the outer
  // 0.5 applies again. This function leaves out the leaf's colour alpha.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf->GetGameObject()), 0.5f);
}

}  // namespace
}  // namespace engine::ui::test
