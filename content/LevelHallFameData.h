#pragma once
#include "content/InitializedData.h"
#include "engine/core/Event.h"

class LevelData;
class LevelHallFameItem;
class LevelRewardData;
class LevelRewardItem;

// The hall-of-fame track: the reward that ended the previous stretch of levels, the one at the end
// of the current stretch, and the progress toward it, which fills with every bubble popped in the
// stretch (its target is the bubble total of the stretch's levels, drawn in advance into the queue).
class LevelHallFameData : public InitializedData {
 public:
  static inline engine::Event<float> OnProgressSessionValue;

  int m_countCashLevel = 5;
  LevelHallFameItem* m_prevLevelHallFameItem = nullptr;
  LevelHallFameItem* m_nextLevelHallFameItem = nullptr;
  float m_progressValue = 0;

  void Init() override;
  void NextLevel();
  void NullNextLevel();
  void OnProgressSession();
  void UpdateLevelHallFame();
  void SetLevelHallFameItem(LevelHallFameItem* item, LevelRewardItem* nextEntry, LevelRewardItem* prevEntry);
  float FuncProgressSession();
  int GetProgressCommonPopQueueLevel();

  LevelHallFameItem* PrevLevelHallFameItem() const { return m_prevLevelHallFameItem; }
  LevelHallFameItem* NextLevelHallFameItem() const { return m_nextLevelHallFameItem; }
  float ProgressValue() const { return m_progressValue; }

 private:
  static int Factor();
  static ::LevelData* Catalogue();
  static ::LevelRewardData* Schedule();
  // The stored queue position: the catalogue's, or -1 without a catalogue.
  static int Position();
  static void SetPosition(int position);
};
