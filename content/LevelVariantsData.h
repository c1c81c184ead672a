#pragma once
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/ObjectTemplate.h"

// A pool of interchangeable level templates for random levels.
class LevelVariantsData : public engine::DataAsset {
 public:
  std::vector<engine::ObjectTemplate*> m_levels;
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
};
