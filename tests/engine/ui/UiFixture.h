#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::test {

// A 1080x1920 screen with one root canvas, an event system fed by an injected pointer, and
// helpers that build rectangles and drive the pointer one frame at a time.
class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(int width = 1080, int height = 1920) {
    auto facts = std::make_unique<HeadlessAppFacts>();
    facts->width = width;
    facts->height = height;
    facts->safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    engine.SetAppFacts(std::move(facts));
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    events->SetPointerSource([this] {
      PointerSample now = pointer;
      pointer.down = pointer.up = false;
      return now;
    });
    canvas->Refresh();
  }

  RectTransform* MakeRect(const std::string& name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, &(parent ? parent : canvasObject)->GetTransform());
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return &rect;
  }
  // A centred image of the given size at the given position from the parent's centre.
  Image* MakeImage(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect->GetGameObject().AddComponent<Image>();
  }

  void Down(glm::vec2 at) {
    pointer = {at, true, true, false, true};
    engine.Step();
  }
  void MoveTo(glm::vec2 at) {
    pointer.position = at;
    engine.Step();
  }
  void Up(glm::vec2 at) {
    pointer = {at, false, false, true, true};
    engine.Step();
  }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
  // Drags from one point to another in equal steps, one frame each, without releasing.
  void DragTo(glm::vec2 to, int steps) {
    glm::vec2 from = pointer.position;
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }

  static constexpr glm::vec2 kCentre{540, 960};

  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  PointerSample pointer;
};

}  // namespace engine::ui::test
