/*
 * Resolves the paths in an asset's fields to clips through the audio service of the current
 * engine. This happens once in Load, so playing a sound later needs only a getter or a random
 * index.
 */
#include "feedback/SoundData.h"

#include "engine/audio/AudioService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/RandomSource.h"

namespace {

SoundData::Clips ReadClips(const engine::FieldReader& fields, std::string_view name) {
  std::vector<std::string> paths;
  SoundData::Clips clips;
  // An absent field gives an empty list, which the IsHave queries then report as not there.
  if (!fields.Read(name, paths)) return clips;
  auto& audio = engine::AudioService::Of(engine::Engine::Current());
  for (const std::string& path : paths) clips.push_back(audio.Clip(path));
  return clips;
}

SoundData::Clip ReadClip(const engine::FieldReader& fields, std::string_view name) {
  std::string path;
  // An absent field and an empty path both give null, without asking the audio service.
  if (!fields.Read(name, path) || path.empty()) return nullptr;
  return engine::AudioService::Of(engine::Engine::Current()).Clip(path);
}

}  // namespace

void SoundData::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  m_popItSounds = ReadClips(fields, "m_popItSounds");
  m_popItMergeSounds = ReadClips(fields, "m_popItMergeSounds");
  m_popItCrystalSounds = ReadClips(fields, "m_popItCrystalSounds");
  m_popItMergeFinalSounds = ReadClips(fields, "m_popItMergeFinalSounds");
  m_popItWinSounds = ReadClips(fields, "m_popItWinSounds");
  m_clickedButtonSound = ReadClip(fields, "m_clickedButtonSound");
  m_showSingleRewardSound = ReadClip(fields, "m_showSingleRewardSound");
  m_showMiniShopSound = ReadClip(fields, "m_showMiniShopSound");
  m_showSimpleDimpleLevelSound = ReadClip(fields, "m_showSimpleDimpleLevelSound");
  m_buySkinSound = ReadClip(fields, "m_buySkinSound");
  m_errorBuySkinSound = ReadClip(fields, "m_errorBuySkinSound");
}

SoundData::Clip SoundData::PickRandom(const Clips& clips) {
  if (clips.empty()) return nullptr;
  // The upper bound must be exclusive: with three clips the index may be 0, 1 or 2.
  return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}
