/*
 * Smooths the unscaled frame time on each update and shows it as text on a plate at the top-left
 * of the screen. The overlay is built on the first show and afterwards only switched on and off.
 * While it is visible, the text is set before LayOut() runs, because the plate's width is measured
 * from it. The average keeps running while the overlay is hidden.
 */
#include "gameplay/FPS.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FPS::Update() {
  // Moves a tenth of the way to the newest frame: from 0.020 s, one frame of 0.030 s gives 0.021
  // s. The average starts at 0, so the first readings show too short a time.
  deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
  if (engine::Input::GetKeyDown(engine::KeyCode::F3)) SetVisible(!m_visible);
  if (engine::ui::Text* label = m_label.Get(); label && m_visible) {
    label->SetText(Label());
    LayOut();
  }
}

void FPS::SetVisible(bool visible) {
  m_visible = visible;
  if (visible && !m_label) ShowLabel();
  if (engine::GameObject* overlay = m_overlay.Get()) overlay->SetActive(visible);
}

// The overlay draws in screen pixels: its canvas takes the screen as its reference resolution.
void FPS::ShowLabel() {
  engine::GameObject* overlay = engine::GameObject::Create("FPS Overlay", &GetTransform());
  auto* canvas = overlay->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(1000);
  engine::GameObject* plate = engine::GameObject::Create("Plate", &overlay->GetTransform());
  engine::ui::RectTransform& plateRect = engine::ui::RectTransform::Of(*plate);
  plateRect.SetAnchors({0, 1}, {0, 1});
  plateRect.SetPivot({0, 1});
  auto* image = plate->AddComponent<engine::ui::Image>();
  image->SetColor(kPlateColor);
  image->SetRaycastTarget(false);
  engine::GameObject* text = engine::GameObject::Create("Label", &overlay->GetTransform());
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*text);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0, 1});
  auto* label = text->AddComponent<engine::ui::Text>();
  label->SetAlignment(engine::ui::Alignment::UpperLeft);
  label->SetColor(kTextColor);
  label->SetRaycastTarget(false);
  // The references must be stored before LayOut() below, which returns early when the canvas,
  // label or plate is missing.
  m_label = label;
  m_plate = image;
  m_canvas = canvas;
  m_overlay = overlay;
  label->SetText(Label());
  LayOut();
}

void FPS::LayOut() {
  engine::ui::Canvas* canvas = m_canvas.Get();
  engine::ui::Text* label = m_label.Get();
  engine::ui::Image* plate = m_plate.Get();
  if (!canvas || !label || !plate) return;
  const int width = engine::Application::ScreenWidth(), height = engine::Application::ScreenHeight();
  // Integer division rounds down: a screen 1080 pixels high gives 21, used for both box height and
  // font size.
  const float size = static_cast<float>(FontSize(height));
  canvas->SetReferenceResolution({static_cast<float>(width), static_cast<float>(height)});
  engine::ui::RectTransform::Of(label->GetGameObject()).SetSizeDelta({0, size});
  label->SetFontSize(FontSize(height));
  // the plate ends a little after the text, so it covers no more of the game than it must
  engine::ui::RectTransform::Of(plate->GetGameObject()).SetSizeDelta({label->PreferredWidth() + size * 0.5f, size});
}

std::string FPS::Label() const {
  // Before the first update the average is 0, and this shows 0 fps instead of dividing by it.
  const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

engine::Rect FPS::LabelRect(int screenWidth, int screenHeight) {
  const int height = FontSize(screenHeight);
  // screen coordinates grow upwards: the top-left box starts one box height below the top
  return engine::Rect{0, static_cast<float>(screenHeight - height), static_cast<float>(screenWidth),
                      static_cast<float>(height)};
}
