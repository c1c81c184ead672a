#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/LevelInfos.h"
#include "engine/core/DataAsset.h"

class LevelBonusItemInfo;
class LevelVariantsData;

// A level catalogue: hand-placed levels by number, pools of variants drawn at random without
// repeating one of the last ten pools, and the hall-of-fame queue of a fixed stretch of levels.
class LevelData : public engine::DataAsset {
 public:
  static constexpr const char* KEY_INDEX_LEVEL_TO_ARRAY = "index_level_to_array";
  static constexpr size_t kRingSize = 10;

  std::vector<LevelInfos> m_levels;
  std::vector<LevelVariantsData*> m_levelVariants;
  std::vector<int> m_queueIndexLevelToArray;
  int m_indexCurrentLevelToArray = 0;
  std::array<std::uint64_t, kRingSize> m_lastLevelVariantID{};

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  engine::ObjectTemplate* GetLevelToIndex(int index);
  engine::ObjectTemplate* GetLevelToQueue();
  int GetLevelIndexToIndex(int index);
  engine::ObjectTemplate* GetLevelToListIndex(int index) const;
  // A level of a pool drawn at random; null only when every pool has turned out to hold nothing but
  // broken templates.
  engine::ObjectTemplate* GetRandomLevelVariant();
  void InitQueueLevelToArray(const std::vector<int>& indices) {
    m_queueIndexLevelToArray = indices;
    queuePositionWarned_ = false;
  }
  int IndexCurrentLevelToArray();
  void SetIndexCurrentLevelToArray(int value);
  void NullIndexCurrentLevelToArray() { SetIndexCurrentLevelToArray(-1); }
  engine::ObjectTemplate* GetBonusLevelToIndex(const LevelBonusItemInfo& bonusInfo) const;

  // How many bubbles a level template holds in all its pop-it containers. The level layer, which
  // knows what a template builds, installs the count; without one every level counts 0.
  using BubbleCounter = std::function<int(const engine::ObjectTemplate&)>;
  static void SetBubbleCounter(BubbleCounter counter) { s_bubbleCounter = std::move(counter); }
  // The bubbles of entry `index` of m_levels; 0 outside the list.
  int BubbleCountToListIndex(int index) const;

  bool IsWasLevel(std::uint64_t id) const;
  void UpdateLastLevelVariantsId(const LevelVariantsData* pool);

 private:
  LevelVariantsData* DrawPool();

  // A position outside the queue lasts until the next stretch is set up: said once, not every level.
  bool queuePositionWarned_ = false;
  static inline BubbleCounter s_bubbleCounter;
};
