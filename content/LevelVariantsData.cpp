#include "content/LevelVariantsData.h"

#include <algorithm>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/RandomSource.h"

// A template named without a file is left out now (a look, no read); the others are read when
// drawn. A pool that names no file is broken.
void LevelVariantsData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  std::vector<std::string> paths;
  fields.Read("m_levels", paths);
  m_levels.clear();
  for (const std::string& path : paths) {
    m_levels.emplace_back(context.Assets(), path);
    if (!context.Assets().Exists(path)) Usable(m_levels.size() - 1);
  }
  if (IsExhausted()) fields.Fail("m_levels", "must name at least one level template");
}

engine::ObjectTemplate* LevelVariantsData::Draw() {
  std::vector<size_t> open;
  for (size_t i = 0; i < m_levels.size(); ++i)
    if (!m_levels[i].IsBroken()) open.push_back(i);
  while (!open.empty()) {
    const auto pick = open.begin() + engine::Random::Range(0, static_cast<int>(open.size()));
    if (Usable(*pick)) return m_levels[*pick].Get();
    open.erase(pick);
  }
  return nullptr;
}

bool LevelVariantsData::IsExhausted() const {
  return std::all_of(m_levels.begin(), m_levels.end(), [](const auto& level) { return level.IsBroken(); });
}

bool LevelVariantsData::Usable(size_t index) {
  const engine::AssetRef<engine::ObjectTemplate>& level = m_levels[index];
  const bool firstLook = !level.IsResolved();
  if (level.Get()) return true;
  // the asset database has logged the file and why; this says what it costs the pool
  if (firstLook) engine::Log::Error("variant pool " + AssetPath() + " leaves out the level '" + level.Path() + "'");
  return false;
}
