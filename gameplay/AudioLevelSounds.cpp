/*
 * Forwards each call to whichever AudioManager Instance() gives at that moment, so no pointer is
 * kept that could outlive the manager. When there is none the call is dropped, and nothing is
 * queued for later.
 */
#include "gameplay/AudioLevelSounds.h"

#include "feedback/AudioManager.h"

void AudioLevelSounds::PlaySoundPopIt() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundPopIt();
}

void AudioLevelSounds::PlaySoundPopItMerge() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundPopItMerge();
}

void AudioLevelSounds::PlaySoundPopItMergeFinal() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundPopItMergeFinal();
}

void AudioLevelSounds::PlaySoundPopItWin() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundPopItWin();
}

void AudioLevelSounds::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}
