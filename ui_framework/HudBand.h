#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Vantorel::Core::Ui {

// Marks a strip of the heads-up display that the play field keeps clear of: the camera frames the
// toy in what the safe area leaves between the bands. A band's own rectangle counts, as laid out
// for the current screen; animate what lies inside a band rather than the band itself.
class HudBand : public engine::Component {
 public:
  ~HudBand() override;

  // The enabled bands, in the order they were enabled.
  static const std::vector<HudBand*>& All();
  // Every enabled band's rectangle in screen pixels, laid out for the current screen first.
  static std::vector<engine::Rect> ScreenRects();
  engine::Rect ScreenRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_registered = false;
};

}  // namespace Vantorel::Core::Ui
