/*
 * Builds the game's generated progression content in memory, as JSON documents and pictures, and
 * writes it below an assets folder. Generate fills the two lists in stages: skins, colour sets,
 * gradients, hall of fame, reward schedules and UI settings, where later stages refer to earlier
 * assets by path. The sorted list of bonus level names drives much of it, since a level's position
 * decides its hue, its id and whether it grants a rank. Reward lists are laid out by a small
 * planner that gives each level at most one entry. Nothing reaches the disk until Write is called.
 */
#include "tools/contentgen/ContentSetGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "tools/contentgen/SkinArt.h"

namespace {
// This bounds the placing loops, not the finished list: an entry moved off a taken level can land
// beyond it, and the hall-of-fame track runs for as long as there are simples.
constexpr int kListEnd = 100;  // the hand-made lists reach about this level
constexpr std::uint64_t kFirstSimpleId = 7001;

// The prefixes end in a slash because asset names are appended directly.
const std::string kPopItSkins = "Data Manager/Skins/PopIt/";
const std::string kTableSkins = "Data Manager/Skins/Table/";
const std::string kColourSetFolder = "Data Manager/Rewards/Colors/";
const std::string kGradients = "Data Manager/Gradients/";
const std::string kSimples = "Data Manager/HallFame/Items/";

// The order in which the hand-made lists offer skins: a pop-it skin, then a table, and so on.
const std::vector<std::string> kOfferedPopIts = {"RainbowStripes", "Ocean", "Candy", "Neon", "Glitter", "Galaxy",
                                                 "Marble", "Camouflage"};
// Both offer lists hold look names that are joined to the folder prefixes as they stand. Each must
// match a look in SkinArt, or the reward would point to an asset that Skins does not generate.
const std::vector<std::string> kOfferedTables = {"Wood", "StarrySky", "Tiles", "Felt", "Sand", "Denim"};

// Colour sets: a pop-it skin with the table that suits it.
const std::vector<std::pair<std::string, std::string>> kColourSets = {
    {"Ocean", "Sand"},        {"Neon", "StarrySky"}, {"Candy", "Checkers"}, {"Camouflage", "Grass"},
    {"Marble", "MarbleTable"}, {"Glitter", "Denim"}, {"Watermelon", "Felt"}, {"Lemonade", "Tiles"}};

// Which of the simples grant a rank, by their place in the hall-of-fame track.
const std::vector<size_t> kRankPlaces = {0, 1, 3, 5, 7, 9, 11, 12};
// Indexed by rank number, in step with kRankPlaces and RankNames. HallOfFame limits the rank by
// those two lists only, so adding a rank there needs a colour here as well.
const std::vector<SkinArt::Rgb> kRankColours = {{0.80f, 0.50f, 0.28f}, {0.70f, 0.74f, 0.80f}, {0.95f, 0.75f, 0.20f},
                                                {0.20f, 0.72f, 0.45f}, {0.22f, 0.45f, 0.90f}, {0.85f, 0.20f, 0.35f},
                                                {0.58f, 0.32f, 0.85f}, {0.55f, 0.90f, 0.98f}};

// Rounds the three colour channels to thousandths and passes alpha through as given. The four
// plain numbers become a JSON array.
nlohmann::json Rgba(SkinArt::Rgb c, float a = 1) {
  const auto round = [](float x) { return std::round(x * 1000) / 1000; };
  return {round(c.r), round(c.g), round(c.b), a};
}

// Converts hue, saturation and value, each on a 0 to 1 scale, with hues above 1 wrapping round.
// For h 0.5, s 0.35, v 1: c is 0.35, hp is 3 and x is 0.35, so case 3 gives {0, 0.35, 0.35}.
// Adding m, 0.65, results in {0.65, 1, 1}.
SkinArt::Rgb Hsv(float h, float s, float v) {
  const float c = v * s, hp = std::fmod(h, 1.0f) * 6, x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  SkinArt::Rgb rgb{0, 0, 0};
  switch (static_cast<int>(hp)) {
    case 0: rgb = {c, x, 0}; break;
    case 1: rgb = {x, c, 0}; break;
    case 2: rgb = {0, c, x}; break;
    case 3: rgb = {0, x, c}; break;
    case 4: rgb = {x, 0, c}; break;
    default: rgb = {c, 0, x}; break;
  }
  const float m = v - c;
  return {rgb.r + m, rgb.g + m, rgb.b + m};
}

// A hand-made list: entries by the level at whose end they are due; a wish for a taken level moves
// on to the next free one.
class ListPlan {
 public:
  // Whoever is placed first keeps the level, so the order of calls sets the priority. In the
  // version 4 schedule a bonus holds 15, so the single reward due at 15 goes to 16.
  void Place(int due, nlohmann::json entry) {
    while (entries_.count(due)) ++due;
    const std::string type = entry["m_typeReward"];
    // Bonus and colour entries name the level after the one they are due at: a bonus due at 5 gets
    // m_needLevel 6. The levels still never fall along the list, though neighbours can be equal,
    // as with a bonus due at 15 followed by a single at 16.
    entry["m_needLevel"] = (type == "Bonus" || type == "Colors") ? due + 1 : due;
    entries_[due] = std::move(entry);
  }
  // Lets a caller skip a taken level where Place would move the entry on.
  bool Taken(int due) const { return entries_.count(due) != 0; }
  nlohmann::json Json() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [due, entry] : entries_) list.push_back(entry);
    return list;
  }

 private:
  // Keyed by the due level, not by m_needLevel. The map's ordering is what makes Json return the
  // entries by rising level, whatever the order in which they were placed.
  std::map<int, nlohmann::json> entries_;
};

// The zero level is overwritten by Place; the default entries of a schedule bypass the planner and
// keep it.
nlohmann::json Entry(const char* type) { return {{"m_typeReward", type}, {"m_needLevel", 0}}; }
}  // namespace

// The version number is written to the asset and also steers ScheduleJson, where 2 and 4 mean a
// schedule with currency. ContentCheck lists the same six asset names and recognises the
// hall-of-fame ones by "RankSystem", so a rename has to be made in both places.
const std::vector<ContentSetGenerator::Schedule>& ContentSetGenerator::Schedules() {
  static const std::vector<Schedule> schedules = {
      {"LevelRewardDataWithCurrency_with_v_1_0_3", 2, false},
      {"LevelRewardDataWithoutCurrency_with_v_1_0_3", 3, false},
      {"LevelRewardDataWithCurrency_with_v_1_0_1_4", 4, false},
      {"LevelRewardDataWithoutCurrency_with_v_1_0_1_4", 5, false},
      {"LevelRewardDataWithRankSystemCurrency_v_1_0_3", 2, true},
      {"LevelRewardDataWithRankSystemWithoutCurrency_v_1_0_3", 3, true}};
  return schedules;
}

// The position in this list is the rank number. With its spaces removed, the name also becomes the
// file name of the badge, so "Pop Star" leads to PopStar.png and PopStarPlain.png.
const std::vector<std::string>& ContentSetGenerator::RankNames() {
  static const std::vector<std::string> names = {"Bubble Rookie", "Pop Cadet", "Squish Scout", "Fidget Fan",
                                                 "Pop Pro",       "Pop Star",  "Pop Master",   "Pop Legend"};
  return names;
}

// A missing folder gives an empty list, because the error code overload does not throw on opening.
// Sorting is needed since directory order is unspecified and would otherwise shuffle hues, ids and
// ranks between machines.
std::vector<std::string> ContentSetGenerator::BonusLevelsIn(const std::filesystem::path& assetsRoot) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "Levels/Bonus", error))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Clearing first lets a second call replace the earlier content. HallOfFame has to run before
// RewardSchedules, which uses the simple count it stores and searches the file list for the assets
// it adds.
void ContentSetGenerator::Generate(const std::vector<std::string>& bonusLevels) {
  files.clear();
  pictures.clear();
  Skins();
  ColourSets();
  Gradients(bonusLevels);
  HallOfFame(bonusLevels);
  RewardSchedules(bonusLevels);
  UiConfig();
}

// Runs the same steps for pop-it and table skins. For each look it queues a texture, an icon and
// an item asset, and then one material and one collection that refer to them by path.
void ContentSetGenerator::Skins() {
  for (bool popIt : {true, false}) {
    const auto& looks = popIt ? SkinArt::PopItLooks() : SkinArt::TableLooks();
    const std::string kind = popIt ? "PopIt" : "Table";
    nlohmann::json items = nlohmann::json::array();
    for (size_t i = 0; i < looks.size(); ++i) {
      const SkinArt::Look& look = looks[i];
      const std::string texture = "Skins/" + kind + "/" + look.name + ".png";
      const std::string icon = "Skins/Icons/" + kind + look.name + ".png";
      pictures.push_back({texture, SkinArt::Texture(look)});
      pictures.push_back({icon, popIt ? SkinArt::PopItIcon(look) : SkinArt::TableIcon(look)});
      nlohmann::json fields = {{"m_nameSkin", look.title}, {"m_texSkin", texture}, {"m_iconSkin", icon}};
      if (popIt && i == 0) fields["m_keepLevelColors"] = true;  // the plain start skin keeps each level's colours
      const std::string asset = (popIt ? kPopItSkins : kTableSkins) + look.name;
      files.push_back({asset, {{"type", kind + "SkinItem"}, {"fields", fields}}});
      // Look 0 is the start skin. It is written as an asset but left out of the item list, since
      // the collection names it in a field of its own.
      if (i > 0) items.push_back(asset);
    }
    const std::string material = "Data Manager/Skins/" + kind + "Material";
    files.push_back({material, {{"type", "Material"}, {"fields", {{"color", {1, 1, 1, 1}}, {"smoothness", popIt ? 0.6 : 0.2}}}}});
    const std::string start = (popIt ? kPopItSkins : kTableSkins) + looks[0].name;
    nlohmann::json fields = popIt ? nlohmann::json{{"m_matPopit", material}, {"m_popItSkinStartItem", start}, {"m_popItSkinItems", items}}
                                  : nlohmann::json{{"m_matTable", material}, {"m_tableSkinStartItem", start}, {"m_tableSkinItems", items}};
    files.push_back({"Data Manager/Skins/" + kind + "SkinData", {{"type", kind + "SkinData"}, {"fields", fields}}});
  }
}

// Each pair becomes an asset named after both skins, such as OceanOnSand, and its path goes into
// the pool that the schedules share.
void ContentSetGenerator::ColourSets() {
  nlohmann::json pool = nlohmann::json::array();
  for (const auto& [popIt, table] : kColourSets) {
    const std::string asset = kColourSetFolder + popIt + "On" + table;
    files.push_back({asset, {{"type", "LevelColorsItemInfo"},
                             {"fields", {{"m_skinPopIt", kPopItSkins + popIt}, {"m_skinTable", kTableSkins + table}}}}});
    pool.push_back(asset);
  }
  files.push_back({"Data Manager/Rewards/ColourSets", {{"type", "ColorsData"}, {"fields", {{"m_levelColorsRewardItems", pool}}}}});
}

void ContentSetGenerator::Gradients(const std::vector<std::string>& bonusLevels) {
  for (size_t i = 0; i < bonusLevels.size(); ++i) {
    // three soft gradients around the level's own hue, turning slowly
    const float hue = static_cast<float>(i) / static_cast<float>(std::max<size_t>(bonusLevels.size(), 1));
    nlohmann::json gradients = nlohmann::json::array();
    for (int g = 0; g < 3; ++g) {
      // With four bonus levels the third has hue 0.5, so its last gradient starts at 0.64, ends at
      // 0.76 and has angle 150.
      const float h = hue + 0.07f * static_cast<float>(g);
      gradients.push_back({{"startColor", Rgba(Hsv(h, 0.35f, 1.0f))},
                           {"endColor", Rgba(Hsv(h + 0.12f, 0.55f, 0.92f))},
                           {"angle", 30 + 60 * g}});
    }
    files.push_back({kGradients + bonusLevels[i],
                     {{"type", "GradientsData"}, {"fields", {{"lerpDuration", 3.0}, {"m_gradients", gradients}}}}});
  }
}

// Makes one hall-of-fame item per bonus level, in the order given, and gathers those that grant a
// rank for RanksData.
void ContentSetGenerator::HallOfFame(const std::vector<std::string>& bonusLevels) {
  simpleCount_ = bonusLevels.size();
  nlohmann::json ranks = nlohmann::json::array();
  for (size_t i = 0; i < bonusLevels.size(); ++i) {
    nlohmann::json fields = {{"m_levelBonusItem", "Levels/Bonus/" + bonusLevels[i]}};
    // The position inside kRankPlaces is the rank: bonus level 3 is found at position 2 and grants
    // "Squish Scout". With fewer bonus levels the later ranks are simply not made; six levels
    // reach places 0, 1, 3 and 5 and so give four ranks.
    const auto place = std::find(kRankPlaces.begin(), kRankPlaces.end(), i);
    if (place != kRankPlaces.end() && static_cast<size_t>(place - kRankPlaces.begin()) < RankNames().size()) {
      const size_t rank = static_cast<size_t>(place - kRankPlaces.begin());
      std::string slug = RankNames()[rank];
      std::erase(slug, ' ');
      const std::string badge = "HallFame/Badges/" + slug + ".png", plain = "HallFame/Badges/" + slug + "Plain.png";
      // The second argument is the number of stars, which cycles through 1, 2 and 3 as the rank
      // rises. The plain badge below uses the same colour with 0 stars.
      pictures.push_back({badge, SkinArt::RankBadge(kRankColours[rank], static_cast<int>(rank % 3) + 1)});
      pictures.push_back({plain, SkinArt::RankBadge(kRankColours[rank], 0)});
      fields["m_rankReward"] = {{"m_nameRank", RankNames()[rank]}, {"m_iconRank", badge},
                                {"m_iconRankWithoutStars", plain},
                                {"m_colorBackground", Rgba(kRankColours[rank])}};
      ranks.push_back(kSimples + bonusLevels[i]);
    }
    // The id follows the position, so a new bonus level that sorts before others shifts the ids of
    // all simples after it.
    files.push_back({kSimples + bonusLevels[i],
                     {{"type", "LevelHallFameItem"}, {"id", kFirstSimpleId + i}, {"fields", fields}}});
  }
  files.push_back({"Data Manager/HallFame/RanksData", {{"type", "RanksData"}, {"fields", {{"m_ranks", ranks}}}}});
  files.push_back({"Data Manager/HallFame/LevelHallFameData", {{"type", "LevelHallFameData"}, {"fields", nlohmann::json::object()}}});
}

// The bonus pool is written once and each schedule refers to it by path, so the levels are not
// repeated in six files.
void ContentSetGenerator::RewardSchedules(const std::vector<std::string>& bonusLevels) {
  nlohmann::json pool = nlohmann::json::array();
  for (const std::string& bonus : bonusLevels) pool.push_back("Levels/Bonus/" + bonus);
  files.push_back({"Data Manager/Rewards/BonusLevels", {{"type", "BonusData"}, {"fields", {{"m_levelBonusRewardItems", pool}}}}});
  for (const Schedule& schedule : Schedules())
    files.push_back({"Data Manager/Rewards/" + schedule.asset, ScheduleJson(schedule)});
}

// Lays out one reward list by placing the kinds in order of priority, then adds the settings and
// prices. It only reads the generator's state, and expects the hall-of-fame items to be in the
// file list already.
nlohmann::json ContentSetGenerator::ScheduleJson(const Schedule& schedule) const {
  const bool currency = schedule.version == 2 || schedule.version == 4;
  ListPlan plan;
  // hall-of-fame rewards first: every simple once, one every seven levels
  if (schedule.hallFame)
    for (size_t k = 0; k < simpleCount_; ++k) plan.Place(6 + 7 * static_cast<int>(k), Entry("HallFame"));
  // bonus levels: one every ten levels, fewer beside the hall of fame
  const int bonusStep = schedule.hallFame ? 20 : 10;
  // This gives levels 5, 15, 25 and so on, or 9, 29, 49 beside the hall of fame, where a level
  // held by a simple pushes the bonus on by one or more.
  for (int due = schedule.hallFame ? 9 : 5; due <= kListEnd; due += bonusStep) plan.Place(due, Entry("Bonus"));
  if (currency) {
    // the single reward every five levels (every four in 1.0.1.4), the first ones named
    const int step = schedule.version == 4 ? 4 : 5;
    size_t offered = 0;
    // Even offers take a pop-it skin and odd ones a table, both at index offered / 2. In version
    // 2, level 3 names RainbowStripes, level 8 Wood and level 13 Ocean. Once a list is used up,
    // its entries carry no m_reward.
    for (int due = 3; due <= kListEnd; due += step, ++offered) {
      nlohmann::json entry = Entry("Single");
      const size_t pair = offered / 2;
      if (offered % 2 == 0 && pair < kOfferedPopIts.size()) entry["m_reward"] = kPopItSkins + kOfferedPopIts[pair];
      if (offered % 2 == 1 && pair < kOfferedTables.size()) entry["m_reward"] = kTableSkins + kOfferedTables[pair];
      plan.Place(due, std::move(entry));
    }
    // In version 4 the single reward already holds level 7, so the first shop moves to 8.
    for (int due = schedule.version == 4 ? 7 : 10; due <= kListEnd; due += 10) plan.Place(due, Entry("Shop"));
  } else {
    // a new colour set every eight levels (nine in 1.0.1.4)
    const int step = schedule.version == 5 ? 9 : 8;
    for (int due = 4; due <= kListEnd; due += step) plan.Place(due, Entry("Colors"));
  }
  // Crystals only fill gaps and are not moved on. In version 3, for example, a colour set is due
  // at 12, so no crystal is placed there.
  for (int due = 2; due <= kListEnd; due += 10)
    if (!plan.Taken(due)) plan.Place(due, Entry("Crystal"));
  // Makes sure that level 100 itself has an entry, so the list does not end short of it.
  if (!plan.Taken(kListEnd)) plan.Place(kListEnd, Entry("Crystal"));

  nlohmann::json list = plan.Json();
  // the simples in album order along the track
  size_t simple = 0;
  // Collects the simples by their path prefix, in the order HallOfFame added them. The nth
  // hall-of-fame entry then gets the nth simple, and as there are as many entries as simples, each
  // is used once. Without simples there is no such entry, so the remainder is never taken by zero.
  std::vector<std::string> names;
  for (const File& file : files)
    if (file.path.rfind(kSimples, 0) == 0) names.push_back(file.path);
  for (nlohmann::json& entry : list)
    if (entry["m_typeReward"] == "HallFame") entry["m_hallFameReward"] = names[simple++ % names.size()];

  // The start levels and intervals are the same for all six schedules. The bonus and colour pools
  // are named by path and must match the assets written by RewardSchedules and ColourSets.
  nlohmann::json fields = {
      {"m_typeVersion", schedule.version},
      {"m_startLevelSingleReward", 3}, {"m_intervalLevelSingleReward", 10},
      {"m_startLevelShop", 10}, {"m_intervalLevelShop", 10},
      {"m_startLevelBonus", 5}, {"m_intervalLevelBonus", 10},
      {"m_startLevelColors", 7}, {"m_intervalLevelColors", 10},
      {"m_defaultSingleReward", Entry("Single")}, {"m_defaultShop", Entry("Shop")},
      {"m_defaultBonus", Entry("Bonus")}, {"m_defaultColors", Entry("Colors")},
      {"m_levelRewardItems", list},
      {"m_levelBonusRewardItems", "Data Manager/Rewards/BonusLevels"},
      {"m_levelColorsRewardItems", "Data Manager/Rewards/ColourSets"}};
  // prices per version: 1.0.1.4 is the cheaper one, the rank system the dearer one
  struct Prices {
    int first, second, third, popIt, table, single;
  };
  // The version is tested first. The dearer prices apply only to the hall-of-fame schedule with
  // currency; the one without currency falls through to the common prices.
  const Prices prices = schedule.version == 4 ? Prices{40, 80, 300, 80, 80, 60}
                        : schedule.hallFame && currency ? Prices{60, 120, 400, 150, 150, 120}
                                                        : Prices{50, 100, 500, 100, 100, 100};
  fields["m_firstItemPrice"] = prices.first;
  fields["m_secondItemPrice"] = prices.second;
  fields["m_thirdItemPrice"] = prices.third;
  fields["m_popItSkinPrice"] = prices.popIt;
  fields["m_tableSkinPrice"] = prices.table;
  fields["m_singleRewardPrice"] = prices.single;
  return {{"type", "LevelRewardData"}, {"fields", fields}};
}

// These values are fixed and do not depend on the bonus levels.
void ContentSetGenerator::UiConfig() {
  files.push_back({"Data Manager/UiDataConfig",
                   {{"type", "UiDataConfig"},
                    {"fields",
                     {{"coinValue", 5},
                      {"afterEndLevelTime", 1.2},
                      {"noThanksButtonShowDelay", 2.0},
                      {"rateStarsIndex", 4},
                      {"levelToShowRateUs", 6},
                      {"delayToShowCrossOnRateUs", 2.5}}}}});
}

// Writes the documents first and then the pictures, stopping at the first reported failure with
// the reason in error. Whatever was written before that stays on disk.
bool ContentSetGenerator::Write(const std::filesystem::path& assetsRoot, std::string& error) const {
  for (const File& file : files) {
    const std::filesystem::path target = assetsRoot / (file.path + ".json");
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target);
    out << file.document.dump(2) << "\n";
    // Tested after the output, so a file that could not be opened is caught here too, as its
    // stream is already in a failed state.
    if (!out) {
      error = "cannot write " + target.string();
      return false;
    }
  }
  for (const Picture& picture : pictures) {
    // Picture paths already carry their .png ending, unlike asset paths, which get .json added
    // above.
    const std::filesystem::path target = assetsRoot / picture.path;
    std::filesystem::create_directories(target.parent_path());
    if (!picture.image.SavePng(target, error)) return false;
  }
  return true;
}
