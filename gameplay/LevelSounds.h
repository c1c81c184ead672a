#pragma once
#include <memory>

namespace engine {
class AudioClip;
}

// The game sounds the toy plays. The audio manager installs its own player at start-up; until then
// (and in tests) the default plays nothing.
class ILevelSounds {
 public:
  virtual ~ILevelSounds() = default;
  virtual void PlaySoundPopIt() {}
  virtual void PlaySoundPopItMerge() {}
  virtual void PlaySoundPopItMergeFinal() {}
  virtual void PlaySoundPopItWin() {}
  virtual void PlaySound(const std::shared_ptr<const engine::AudioClip>&) {}
};

class LevelSounds {
 public:
  static ILevelSounds& Current();
  // Null restores the silent default.
  static void SetPlayer(std::unique_ptr<ILevelSounds> player);

 private:
  static std::unique_ptr<ILevelSounds> player;
};
