#include "content/LevelInfos.h"

#include "content/LevelVariantsData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

engine::ObjectTemplate* LevelInfos::Level() const {
  if (!m_selectLevel) engine::Log::Error("No level object in the bonus level ");
  return m_selectLevel;
}

LevelInfos LevelInfos::Read(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LevelInfos info;
  info.m_levelVariant = context.Asset<LevelVariantsData>(fields, "m_levelVariant");
  fields.Read("name", info.name);
  // A template that fails to load (the asset database has logged its name and why) leaves the
  // entry without one; the catalogue plays a random variant in its place.
  std::string path;
  if (fields.Read("m_selectLevel", path) && !path.empty()) {
    info.m_selectLevel = dynamic_cast<engine::ObjectTemplate*>(context.Assets().Load(path));
    if (!info.m_selectLevel) engine::Log::Error("level '" + info.name + "' has no template: '" + path + "' did not load");
  }
  return info;
}
