#pragma once
#include <memory>

#include "gameplay/LevelSounds.h"

// Plays the toy's sounds through the game scene's audio manager, so they follow the player's sound
// setting. With no audio manager in the scene the toy is silent.
class AudioLevelSounds : public ILevelSounds {
 public:
  void PlaySoundPopIt() override;
  void PlaySoundPopItMerge() override;
  void PlaySoundPopItMergeFinal() override;
  void PlaySoundPopItWin() override;
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) override;
};
