#pragma once
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "engine/core/ObjectTemplate.h"

// A pool of interchangeable level templates for random levels. A template is read when it is first
// drawn; one that turns out broken (or has no file, seen at load) is left out of the draws from then on.
class LevelVariantsData : public engine::DataAsset {
 public:
  std::vector<engine::AssetRef<engine::ObjectTemplate>> m_levels;
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  // A uniform draw among the templates not known to be broken (one Random call when none is). One
  // found broken as it is drawn is reported and the draw made again among the rest; null when
  // nothing is left.
  engine::ObjectTemplate* Draw();
  // Every template has turned out broken: the pool has nothing to give.
  bool IsExhausted() const;

 private:
  // Reads the template of entry `index`; false, with the reason logged once, when it is broken.
  bool Usable(size_t index);
};
