#pragma once
#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/ObjectTemplate.h"

class LevelVariantsData;

// One hand-placed level of a catalogue: its template and the variant pool it belongs to. The
// template is read when the level is first needed (drawn, built or its bubbles counted), not with
// the catalogue: a session plays few of its levels.
struct LevelInfos {
  LevelVariantsData* m_levelVariant = nullptr;
  engine::AssetRef<engine::ObjectTemplate> m_selectLevel;
  std::string name;  // a label for authors only

  // The template; null, with "No level object in the bonus level " in the log, when there is none
  // (not authored, or it failed to load).
  engine::ObjectTemplate* Level() const;
  // The same without that line, for a look that plays nothing (a count, a preparation ahead). A
  // template that fails to load is reported with the entry's name the first time it is asked for.
  engine::ObjectTemplate* Template() const;
  static LevelInfos Read(const engine::FieldReader& fields, engine::ObjectReadContext& context);
};
