#pragma once
#include "engine/core/Component.h"

// The table the toy lies on: a wide sheet behind every level, drawn with the table skins' shared
// material, so selecting or trying a table skin changes it at once.
class TableView : public engine::Component {
 public:
  static constexpr float kDepth = 4.0f;  // behind the frame and the tray
  static constexpr float kSize = 48.0f;  // wider than any phone or tablet view at that depth
  static constexpr float kTile = 6.0f;   // scene units one repeat of the texture covers

 protected:
  void Awake() override;
};
