#include "content/LevelInfos.h"

#include "content/LevelVariantsData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

engine::ObjectTemplate* LevelInfos::Level() const {
  engine::ObjectTemplate* level = Template();
  if (!level) engine::Log::Error("No level object in the bonus level ");
  return level;
}

engine::ObjectTemplate* LevelInfos::Template() const {
  const bool firstLook = !m_selectLevel.IsResolved();
  engine::ObjectTemplate* level = m_selectLevel.Get();
  // the asset database has logged the file and why; this names the level that goes without
  if (!level && firstLook)
    engine::Log::Error("level '" + name + "' has no template: '" + m_selectLevel.Path() + "' did not load");
  return level;
}

LevelInfos LevelInfos::Read(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LevelInfos info;
  info.m_levelVariant = context.Asset<LevelVariantsData>(fields, "m_levelVariant");
  fields.Read("name", info.name);
  // A missing file shows now (a look, no read); one that fails to load leaves the entry without a
  // template when it is first needed, and the catalogue plays a random variant in its place.
  std::string path;
  if (fields.Read("m_selectLevel", path) && !path.empty()) {
    info.m_selectLevel = engine::AssetRef<engine::ObjectTemplate>(context.Assets(), path);
    if (!context.Assets().Exists(path)) info.Template();
  }
  return info;
}
