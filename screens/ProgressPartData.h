#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteField.h"

// One step of the bonus bar: from this fill on, the bar takes this colour and its icon this picture.
struct ProgressPartData {
  float maxValue = 0;
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color{0, 0, 0, 0};

  static const engine::FieldTable<ProgressPartData>& Fields() {
    static const auto table = engine::FieldTable<ProgressPartData>()
                                  .Add("maxValue", &ProgressPartData::maxValue)
                                  .Add("sprite", &ProgressPartData::sprite)
                                  .Add("color", &ProgressPartData::color);
    return table;
  }
};
