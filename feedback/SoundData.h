#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"

// A set of game sounds: the global set, or a level's own set that overrides its pop, merge and win
// sounds. Clips are named by their WAV path under the assets root; a missing file is logged and
// plays silence. A list may be empty in a level's set.
class SoundData : public engine::DataAsset {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Clips = std::vector<Clip>;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  bool IsHavePopItSounds() const { return !m_popItSounds.empty(); }
  bool IsHaveWinSounds() const { return !m_popItWinSounds.empty(); }
  bool IsHaveMergeSounds() const { return !m_popItMergeSounds.empty(); }
  bool IsHaveMergeFinalSounds() const { return !m_popItMergeFinalSounds.empty(); }

  // The single clips; null when the set has none.
  const Clip& GetClickedButtonSound() const { return m_clickedButtonSound; }
  const Clip& GetShowSingleRewardSound() const { return m_showSingleRewardSound; }
  const Clip& GetShowMiniShopSound() const { return m_showMiniShopSound; }
  const Clip& GetBuySkinSound() const { return m_buySkinSound; }
  const Clip& GetErrorBuySkinSound() const { return m_errorBuySkinSound; }
  const Clip& GetShowSimpleDimpleLevelSound() const { return m_showSimpleDimpleLevelSound; }

  // A clip of that list at a uniform random index; null when the list is empty.
  Clip GetRandomAudioClipPopIt() const { return PickRandom(m_popItSounds); }
  Clip GetRandomAudioClipPopItMerge() const { return PickRandom(m_popItMergeSounds); }
  Clip GetRandomAudioClipPopItMergeFinal() const { return PickRandom(m_popItMergeFinalSounds); }
  Clip GetRandomAudioClipPopItWin() const { return PickRandom(m_popItWinSounds); }
  Clip GetRandomAudioClipPopItCrystal() const { return PickRandom(m_popItCrystalSounds); }

  static Clip PickRandom(const Clips& clips);

  Clips m_popItSounds;
  Clips m_popItMergeSounds;
  Clips m_popItCrystalSounds;
  Clips m_popItMergeFinalSounds;
  Clips m_popItWinSounds;
  Clip m_clickedButtonSound;
  Clip m_showSingleRewardSound;
  Clip m_showMiniShopSound;
  Clip m_showSimpleDimpleLevelSound;
  Clip m_buySkinSound;
  Clip m_errorBuySkinSound;
};
