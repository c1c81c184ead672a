#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

// A development overlay of the smoothed frame time.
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

 protected:
  void Update() override;
};
