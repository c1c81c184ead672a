/*
 * Loads the game data into an engine of its own and turns what it finds into a flat list of
 * results, good and broken alike. Run registers the asset types, loads the data manager's folder
 * and takes the data manager from it; without one it reports that and stops, since the later
 * checks start from its pointers. The helpers then append to the same list, so one broken asset
 * does not hide the next. Pictures are decoded from disk, while levels and gradient sets come
 * through the asset database. Errors logged during a load are captured and become the reasons in
 * the results.
 */
#include "tools/contentgen/ContentCheck.h"

#include <set>

#include <fmt/format.h>

#include "content/BaseSkinItem.h"
#include "content/ColorsData.h"
#include "content/ContentTypes.h"
#include "content/DataManager.h"
#include "content/GradientsData.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelVariantsData.h"
#include "content/PopItSkinData.h"
#include "content/RanksData.h"
#include "content/TableSkinData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PrefsService.h"
#include "engine/render/Image.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"

namespace {
using Result = ContentCheck::Result;

// Puts "; " between the parts: "a" and "b" give "a; b", and no parts give an empty text.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

// A picture the game loads by path: present and decodable.
std::string PictureProblem(const std::filesystem::path& root, const std::string& what, const std::string& path) {
  // An empty return means the picture is good, so callers keep only the texts that are not empty.
  // The decoded image itself is dropped.
  if (path.empty()) return what + " is not set";
  engine::Image image;
  std::string error;
  if (!engine::Image::LoadFile(root / path, image, error)) return what + ": " + error;
  return "";
}

void CheckSkins(const std::filesystem::path& root, const SkinCollection* collection, const char* kind,
                std::vector<Result>& results) {
  // A missing collection becomes a broken result of its own; otherwise a check with no skins to
  // look at would pass in silence.
  if (!collection) {
    results.push_back({"data", kind, false, "the data manager holds no such collection"});
    return;
  }
  // The start skin is fetched separately and goes in front of the listed ones, so it is checked
  // like them.
  std::vector<BaseSkinItem*> skins = {collection->StartItem()};
  skins.insert(skins.end(), collection->Items().begin(), collection->Items().end());
  for (BaseSkinItem* skin : skins) {
    if (!skin) continue;
    std::vector<std::string> problems;
    // Both pictures are tried before anything is reported, so a skin without either reads "texture
    // is not set; icon is not set".
    for (const std::string& problem :
         {PictureProblem(root, "texture", skin->m_texSkin), PictureProblem(root, "icon", skin->m_iconSkin)})
      if (!problem.empty()) problems.push_back(problem);
    results.push_back({"skin", skin->AssetPath(), problems.empty(),
                       problems.empty() ? fmt::format("{} \"{}\"", kind, skin->DisplayName()) : Joined(problems)});
  }
}

void CheckRanks(const std::filesystem::path& root, const RanksData* ranks, std::vector<Result>& results) {
  if (!ranks) {
    results.push_back({"data", "RanksData", false, "the data manager holds no ranks"});
    return;
  }
  for (LevelHallFameItem* item : ranks->m_ranks) {
    std::vector<std::string> problems;
    // A null entry in the list counts as an item without a rank: it gets that one problem and "?"
    // for its path.
    const LevelHallFameItem::RankItem* rank = item ? item->RankReward() : nullptr;
    if (!rank) problems.push_back("carries no rank (no badge)");
    if (rank && rank->m_nameRank.empty()) problems.push_back("the rank has no name");
    if (rank)
      for (const std::string& problem : {PictureProblem(root, "badge", rank->m_iconRank),
                                         PictureProblem(root, "plain badge", rank->m_iconRankWithoutStars)})
        if (!problem.empty()) problems.push_back(problem);
    if (item && !item->m_levelBonusItem) problems.push_back("names no bonus level");
    // The good text reads the rank's name through the pointer. That holds because a null rank has
    // already added a problem, which picks the other branch.
    results.push_back({"rank", item ? item->AssetPath() : "?", problems.empty(),
                       problems.empty() ? "\"" + rank->m_nameRank + "\"" : Joined(problems)});
  }
}

void CheckColourSets(const LevelRewardData* schedule, std::vector<Result>& results) {
  // A schedule that did not load already has its own broken result from Run, so nothing is added
  // here.
  if (!schedule || !schedule->m_levelColorsRewardItems) return;
  for (LevelColorsItemInfo* set : schedule->m_levelColorsRewardItems->m_levelColorsRewardItems) {
    // Both skins must be there, since the good text names the two of them.
    const bool ok = set && set->m_skinPopIt && set->m_skinTable;
    results.push_back({"colour set", set ? set->AssetPath() : "?", ok,
                       ok ? set->m_skinPopIt->DisplayName() + " on " + set->m_skinTable->DisplayName() : "misses a skin"});
  }
}

// The errors logged while the capture was open, joined.
std::string ErrorsOf(const engine::LogCapture& log) {
  std::vector<std::string> errors;
  // Warnings and lower levels are left out; only errors serve as reasons.
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  return Joined(errors);
}

// Every level template the data names (the catalogues' entries and pools, the bonus levels), each
// once. The game reads a recipe only when its level comes up; this reads them all, layout included.
std::vector<std::string> NamedLevels(const Game::DataManager& data, engine::AssetDatabase& assets) {
  std::vector<std::string> paths;
  std::set<std::string> seen;
  // The set drops repeats while the vector keeps the order of first mention. A level picked by a
  // catalogue and also listed in a pool is thus read and counted once. Entries with an empty path
  // are skipped.
  const auto note = [&](const engine::AssetRef<engine::ObjectTemplate>& level) {
    if (!level.Path().empty() && seen.insert(level.Path()).second) paths.push_back(level.Path());
  };
  for (const LevelData* catalogue : {data.m_levelDataEasy, data.m_levelDataBase}) {
    if (!catalogue) continue;
    for (const LevelInfos& info : catalogue->m_levels) note(info.m_selectLevel);
    for (const LevelVariantsData* pool : catalogue->m_levelVariants)
      for (const auto& level : pool->m_levels) note(level);
  }
  for (const LevelBonusItemInfo* bonus : assets.LoadAll<LevelBonusItemInfo>("Levels/Bonus")) note(bonus->m_reward.m_selectLevel);
  return paths;
}

void CheckLevels(const Game::DataManager& data, engine::AssetDatabase& assets, std::vector<Result>& results) {
  for (const std::string& path : NamedLevels(data, assets)) {
    // A fresh capture for each level, opened before the load, ties the errors to this path alone.
    engine::LogCapture log;
    const auto* recipe = dynamic_cast<const LevelRecipeTemplate*>(assets.Load(path));
    // Asked for while the capture is still open, so that anything logged on the way to the
    // blueprint counts as a reason too.
    const ToyBlueprint* level = recipe ? recipe->Blueprint() : nullptr;
    std::string why = ErrorsOf(log);
    // An asset of another type can load without any error and still fail the cast; this gives that
    // case a reason.
    if (!level && why.empty()) why = "is not a level recipe";
    results.push_back({"level", path, level != nullptr,
                       level ? fmt::format("{} parts, {} bubbles", level->layout.parts.size(), level->layout.BubbleCount())
                             : why});
  }
}

void CheckGradients(engine::AssetDatabase& assets, std::vector<Result>& results) {
  for (LevelBonusItemInfo* bonus : assets.LoadAll<LevelBonusItemInfo>("Levels/Bonus")) {
    const GradientsData* gradients = bonus->m_gradientConfig;
    // Needs at least one gradient and a duration above zero; a duration of exactly 0 fails.
    const bool ok = gradients && !gradients->m_gradients.empty() && gradients->lerpDuration > 0;
    results.push_back({"gradient set", bonus->AssetPath(), ok,
                       ok ? fmt::format("{} gradients, {} s each", gradients->m_gradients.size(), gradients->lerpDuration)
                          : "has no gradient set with at least one gradient and a positive duration"});
  }
}
}  // namespace

// Results come in a fixed order: schedules, skins, ranks, colour sets, gradient sets, levels. Kind
// "data" appears only when something the checks start from is absent.
std::vector<ContentCheck::Result> ContentCheck::Run(const std::filesystem::path& assetsRoot) {
  engine::Engine engine;
  // The preferences live in memory for this run.
  engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
  engine.Assets().SetRoot(assetsRoot);
  // The types are registered before the first load, because the loader has to know the type an
  // asset file names.
  RegisterContentTypes();
  RegisterLevelRecipeTypes();
  // Registered as plain data, since nothing here looks inside a sound asset. The registry is
  // reached through static calls and not through this engine, so a second run in one process may
  // find the type already there.
  if (!engine::TypeRegistry::FindAsset("SoundData")) engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
  std::vector<Result> results;
  // Open before the load, so that a missing data manager can be explained by the errors that led
  // to it.
  engine::LogCapture log;
  engine.Assets().LoadAll("Data Manager");
  Game::DataManager* data = Game::DataManager::Instance();
  if (!data) {
    std::string why;
    for (const engine::LogLine& line : log.Lines())
      if (line.level == engine::LogLevel::Error) why += (why.empty() ? "" : " | ") + line.text;
    results.push_back({"data", "Data Manager", false, why.empty() ? "holds no single Game.DataManager" : why});
    return results;
  }
  // The paths are written out beside the pointers because a schedule that failed to load is null
  // and cannot tell its own path.
  const std::pair<const char*, LevelRewardData*> schedules[] = {
      {"Data Manager/Rewards/LevelRewardDataWithCurrency_with_v_1_0_3", data->m_levelRewardDataWithCurrency_with_v_1_0_3},
      {"Data Manager/Rewards/LevelRewardDataWithoutCurrency_with_v_1_0_3", data->m_levelRewardDataWithoutCurrency_with_v_1_0_3},
      {"Data Manager/Rewards/LevelRewardDataWithCurrency_with_v_1_0_1_4", data->m_levelRewardDataWithCurrency_with_v_1_0_1_4},
      {"Data Manager/Rewards/LevelRewardDataWithoutCurrency_with_v_1_0_1_4", data->m_levelRewardDataWithoutCurrency_with_v_1_0_1_4},
      {"Data Manager/Rewards/LevelRewardDataWithRankSystemCurrency_v_1_0_3", data->m_levelRewardDataWithRankSystemCurrency_v_1_0_3},
      {"Data Manager/Rewards/LevelRewardDataWithRankSystemWithoutCurrency_v_1_0_3",
       data->m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3}};
  for (const auto& [path, schedule] : schedules) {
    if (!schedule) {
      results.push_back({"schedule", path, false, "did not load (see the asset's error above)"});
      continue;
    }
    // the rank-system schedules are the ones played with the hall of fame on
    const bool rankSystem = std::string(path).find("RankSystem") != std::string::npos;
    // True for the two "RankSystem" paths and false for the other four. A schedule checked with
    // true must hold a HallFame entry.
    std::vector<std::string> problems = schedule->Problems(rankSystem);
    // The good text takes the last entry's level, which needs a list that is not empty; an empty
    // list is itself one of the problems, so that branch is not reached with one.
    results.push_back({"schedule", path, problems.empty(),
                       problems.empty() ? fmt::format("{} entries to level {}, version {}",
                                                      schedule->m_levelRewardItems.size(),
                                                      schedule->m_levelRewardItems.back()->m_needLevel,
                                                      schedule->m_typeVersion)
                                        : Joined(problems)});
  }
  CheckSkins(assetsRoot, data->PopItSkinData(), "pop-it", results);
  CheckSkins(assetsRoot, data->TableSkinData(), "table", results);
  CheckRanks(assetsRoot, data->RanksData(), results);
  // The colour sets are read through this one schedule.
  CheckColourSets(data->m_levelRewardDataWithoutCurrency_with_v_1_0_3, results);
  CheckGradients(engine.Assets(), results);
  CheckLevels(*data, engine.Assets(), results);
  return results;
}
