#include "content/LevelVariantsData.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

// A template that fails to load (the asset database has logged its name and why) is left out of
// the pool, so random draws never meet it; only a pool left with nothing is broken.
void LevelVariantsData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  std::vector<std::string> paths;
  fields.Read("m_levels", paths);
  m_levels.clear();
  for (const std::string& path : paths) {
    auto* level = dynamic_cast<engine::ObjectTemplate*>(context.Assets().Load(path));
    if (level)
      m_levels.push_back(level);
    else
      engine::Log::Error("variant pool " + fields.Path() + " leaves out the level '" + path + "'");
  }
  if (m_levels.empty()) fields.Fail("m_levels", "must name at least one level template");
}
