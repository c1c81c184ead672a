#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// A development overlay of the smoothed frame time; F3 shows and hides it.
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

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);

 protected:
  void Update() override;

 private:
  void ShowLabel();
  bool m_visible = false;
  engine::Ref<engine::GameObject> m_overlay;
  engine::Ref<engine::ui::Text> m_label;
};
