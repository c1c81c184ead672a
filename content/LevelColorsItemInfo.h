#pragma once
#include "engine/core/DataAsset.h"

class BaseSkinItem;

// A colour set: a pop-it skin and a table skin that go together.
//   {"type": "LevelColorsItemInfo", "fields": {"m_skinPopIt": "<skin>", "m_skinTable": "<skin>"}}
class LevelColorsItemInfo : public engine::DataAsset {
 public:
  BaseSkinItem* m_skinPopIt = nullptr;
  BaseSkinItem* m_skinTable = nullptr;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  void SelectColorsConfig();
};
