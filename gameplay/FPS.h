#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class Image;
class Text;
}

// A development overlay of the smoothed frame time; F3 shows and hides it. The label stands on a
// pale plate so that it reads on every table, the dark ones too.
class FPS : public engine::Component {
 public:
  float deltaTime = 0;

  // "16.7 ms (60 fps)"
  std::string Label() const;
  // The label's box: the screen's width, 2 % of its height, at the top-left corner; its font size is
  // that same height.
  static engine::Rect LabelRect(int screenWidth, int screenHeight);
  static int FontSize(int screenHeight) { return screenHeight * 2 / 100; }
  static constexpr engine::Color kTextColor{0, 0, 0.5f, 1};
  static constexpr engine::Color kPlateColor{1, 1, 1, 0.8f};

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);

 protected:
  void Update() override;

 private:
  void ShowLabel();
  // Sizes follow the screen, which a screenshot tool may change while the overlay shows.
  void LayOut();
  bool m_visible = false;
  engine::Ref<engine::GameObject> m_overlay;
  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<engine::ui::Image> m_plate;
  engine::Ref<engine::ui::Text> m_label;
};
