#pragma once
#include <string>

#include "engine/core/ObjectTemplate.h"

class LevelVariantsData;

// One hand-placed level of a catalogue: its template and the variant pool it belongs to.
struct LevelInfos {
  LevelVariantsData* m_levelVariant = nullptr;
  engine::ObjectTemplate* m_selectLevel = nullptr;
  std::string name;  // a label for authors only

  // The template; null, with "No level object in the bonus level " in the log, when there is none
  // (not authored, or it failed to load).
  engine::ObjectTemplate* Level() const;
  static LevelInfos Read(const engine::FieldReader& fields, engine::ObjectReadContext& context);
};
