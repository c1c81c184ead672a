/*
 * Gives progression tests their own skins, reward schedule and levels, held in memory. SetUp
 * creates the objects first and then redirects the data manager's pointers to them; after that a
 * test fills them through the helpers and sets the stored level or reward index. The engine's
 * asset store owns what is added under a path, the fixture owns the schedule entries, and the
 * protected pointers only borrow. The bubble counter and the skin look are reached through static
 * calls and outlive a single fixture, so TearDown puts both back.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/BonusData.h"
#include "content/ColorsData.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelVariantsData.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/RanksData.h"
#include "content/SkinLook.h"
#include "content/TableSkinData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

// Progression data made in code and put into the loaded data manager in place of the shipped one:
// skin collections of a chosen size, a schedule whose list a test writes, and a catalogue whose
// levels have the bubble counts a test gives.
class ProgressionFixture : public ContentFixture {
 protected:
  // These four are set by SetUp and null before it, so a derived fixture must run this SetUp
  // before using them.
  PopItSkinData* popIts = nullptr;
  TableSkinData* tables = nullptr;
  LevelRewardData* schedule = nullptr;
  LevelData* catalogue = nullptr;
  // Keyed by the address of the level template. A level that is not in the map counts as having 0
  // bubbles.
  std::map<const engine::ObjectTemplate*, int> bubbles;

  void SetUp() override {
    // The base must be set up first, since the lines below already use the engine's assets and the
    // loaded data.
    ContentFixture::SetUp();
    // The pop-it look is one shared object. It is reset here and again in TearDown so that a skin
    // shown by one test does not colour the next.
    SkinLook::PopIt().Reset();
    popIts = engine.Assets().Add("Test/PopIts", std::make_unique<PopItSkinData>());
    tables = engine.Assets().Add("Test/Tables", std::make_unique<TableSkinData>());
    // Fills both collections, so both pointers must be set by now. This gives P0 to P2 and T0 to
    // T2, three of each with the start skin.
    Skins(2, 2);
    schedule = MakeSchedule("Test/Schedule");
    Game::DataManager& data = Data();
    data.m_popItSkinData = popIts;
    data.m_tableSkinData = tables;
    // every version and switch plays the test's schedule
    for (LevelRewardData** slot :
         {&data.m_levelRewardDataWithCurrency_with_v_1_0_3, &data.m_levelRewardDataWithoutCurrency_with_v_1_0_3,
          &data.m_levelRewardDataWithCurrency_with_v_1_0_1_4, &data.m_levelRewardDataWithoutCurrency_with_v_1_0_1_4,
          &data.m_levelRewardDataWithRankSystemCurrency_v_1_0_3,
          &data.m_levelRewardDataWithRankSystemWithoutCurrency_v_1_0_3})
      *slot = schedule;
    catalogue = engine.Assets().Add("Test/Catalogue", std::make_unique<LevelData>());
    // Base and easy share one catalogue, so a test's levels are found whichever of the two is in
    // use.
    data.m_levelDataBase = catalogue;
    data.m_levelDataEasy = catalogue;
    // The callback captures this fixture and looks up the map at call time, so levels added later
    // in a test are counted too.
    LevelData::SetBubbleCounter([this](const engine::ObjectTemplate& level) {
      auto found = bubbles.find(&level);
      return found == bubbles.end() ? 0 : found->second;
    });
  }
  void TearDown() override {
    // Must be removed before the fixture is destroyed, because the callback holds a pointer to it.
    LevelData::SetBubbleCounter(nullptr);
    SkinLook::PopIt().Reset();
    ContentFixture::TearDown();
  }

  // Fresh collections of pop-it skins P0 (start), P1.. and table skins T0 (start), T1..
  void Skins(int popItCount, int tableCount) {
    // The counts leave out the start skin: a popItCount of 2 makes P1 and P2 for the array, while
    // P0 is passed separately as the start skin.
    std::vector<BaseSkinItem*> popItItems, tableItems;
    for (int i = 1; i < popItCount + 1; ++i) popItItems.push_back(Skin<PopItSkinItem>("P" + std::to_string(i)));
    for (int i = 1; i < tableCount + 1; ++i) tableItems.push_back(Skin<TableSkinItem>("T" + std::to_string(i)));
    popIts->SetSkins(Skin<PopItSkinItem>("P0"), popItItems);
    tables->SetSkins(Skin<TableSkinItem>("T0"), tableItems);
    popIts->UpdateData();
    tables->UpdateData();
  }
  template <class T>
  T* Skin(const std::string& name) {
    const std::string path = "Test/Skins/" + name;
    // An existing skin is returned rather than replaced, so repeated calls and the PopIt and Table
    // helpers give the same object. The result is null if the path holds another type.
    if (engine.Assets().IsLoaded(path)) return dynamic_cast<T*>(engine.Assets().Load(path));
    return engine.Assets().Add(path, std::make_unique<T>());
  }
  // Looks a skin up by number. A number that Skins has not made creates a new skin which belongs
  // to no collection.
  BaseSkinItem* PopIt(int i) { return Skin<PopItSkinItem>("P" + std::to_string(i)); }
  BaseSkinItem* Table(int i) { return Skin<TableSkinItem>("T" + std::to_string(i)); }

  LevelRewardData* MakeSchedule(const std::string& path) {
    // The path is also the prefix for the pools and items made below, so each schedule needs a
    // path of its own.
    auto* made = engine.Assets().Add(path, std::make_unique<LevelRewardData>());
    auto* bonusPool = engine.Assets().Add(path + " Bonus", std::make_unique<BonusData>());
    // With a single bonus here and a single colour set below, a draw from either pool has only one
    // possible result.
    bonusPool->m_levelBonusRewardItems = {engine.Assets().Add(path + " B1", std::make_unique<LevelBonusItemInfo>())};
    auto* colours = engine.Assets().Add(path + " Colours", std::make_unique<ColorsData>());
    auto* set = engine.Assets().Add(path + " C1", std::make_unique<LevelColorsItemInfo>());
    colours->m_levelColorsRewardItems = {set};
    made->m_levelBonusRewardItems = bonusPool;
    made->m_levelColorsRewardItems = colours;
    // The owner is passed explicitly because SetUp calls this function before schedule is
    // assigned; the fallback in Own would still be null.
    made->m_defaultSingleReward = Own(TypeReward::Single, 0, made);
    made->m_defaultShop = Own(TypeReward::Shop, 0, made);
    made->m_defaultBonus = Own(TypeReward::Bonus, 0, made);
    made->m_defaultColors = Own(TypeReward::Colors, 0, made);
    return made;
  }
  LevelRewardItem* Own(TypeReward type, int needLevel, LevelRewardData* owner = nullptr) {
    // The vector holds unique pointers, so the raw pointers handed out stay valid when it grows.
    owned.push_back(std::make_unique<LevelRewardItem>());
    LevelRewardItem* item = owned.back().get();
    item->m_typeReward = type;
    item->m_needLevel = needLevel;
    item->m_owner = owner ? owner : schedule;
    return item;
  }
  // Appends an entry to the test's schedule.
  LevelRewardItem* Add(TypeReward type, int needLevel) {
    // Entries keep the order of the calls and are not sorted by needLevel.
    schedule->m_levelRewardItems.push_back(Own(type, needLevel));
    return schedule->m_levelRewardItems.back();
  }
  LevelHallFameItem* Simple(const std::string& name, bool rank = false) {
    auto* item = engine.Assets().Add("Test/Simples/" + name, std::make_unique<LevelHallFameItem>());
    // Without the flag, the rank reward keeps its default value.
    if (rank) item->m_rankReward = {name + " rank", "badge.png", "plain.png", engine::Color::White()};
    return item;
  }
  LevelRewardItem* AddHallFame(int needLevel, LevelHallFameItem* simple) {
    LevelRewardItem* entry = Add(TypeReward::HallFame, needLevel);
    entry->m_hallFameReward = simple;
    return entry;
  }
  // Hand-placed levels with the given bubble counts, each in a pool of its own.
  void Levels(const std::vector<int>& counts) {
    for (size_t i = 0; i < counts.size(); ++i) {
      // Numbering starts at L1 on each call: counts of {3, 5} make L1 with 3 bubbles and L2 with
      // 5.
      const std::string name = "Test/Levels/L" + std::to_string(i + 1);
      // The build function does nothing, so the template has no bubbles of its own and its count
      // comes from the map.
      auto* level = engine.Assets().Add(name, std::make_unique<engine::ObjectTemplate>(name, [](engine::GameObject&) {}));
      auto* pool = engine.Assets().Add(name + " pool", std::make_unique<LevelVariantsData>());
      pool->m_levels = {level};
      // The level list and the list of pools are extended together, so the same position in both
      // belongs to the same level.
      catalogue->m_levels.push_back({pool, level, name});
      catalogue->m_levelVariants.push_back(pool);
      bubbles[level] = counts[i];
    }
  }

  void AtLevel(int level) { engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, level); }
  // An absent key reads as 0, the start of the schedule.
  int Index() const { return engine::PlayerPrefs::GetInt(LevelRewardData::KEY_INDEX_LEVEL_REWARD, 0); }
  void SetIndex(int index) { engine::PlayerPrefs::SetInt(LevelRewardData::KEY_INDEX_LEVEL_REWARD, index); }
  PlayerData& Player() { return *Data().PlayerData(); }

 private:
  // Keeps the schedule entries alive until the fixture is destroyed; the schedule itself holds raw
  // pointers.
  std::vector<std::unique_ptr<LevelRewardItem>> owned;
};
