#include "content/LevelInfos.h"

#include "content/LevelVariantsData.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

engine::ObjectTemplate* LevelInfos::Level() const {
  if (!m_selectLevel) engine::Log::Error("No level object in the bonus level ");
  return m_selectLevel;
}

LevelInfos LevelInfos::Read(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LevelInfos info;
  info.m_levelVariant = context.Asset<LevelVariantsData>(fields, "m_levelVariant");
  info.m_selectLevel = context.Asset<engine::ObjectTemplate>(fields, "m_selectLevel");
  fields.Read("name", info.name);
  return info;
}
