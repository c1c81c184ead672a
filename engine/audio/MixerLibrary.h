#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "engine/core/SharedLibrary.h"

namespace engine {

// The SDL2_mixer functions the game calls, each under its name without "Mix_".
#define POP_MIXER_FUNCTIONS(X)                                                                  \
  X(OpenAudio, Mix_OpenAudio)                                                                   \
  X(CloseAudio, Mix_CloseAudio)                                                                 \
  X(QuerySpec, Mix_QuerySpec)                                                                   \
  X(AllocateChannels, Mix_AllocateChannels)                                                     \
  X(SetPostMix, Mix_SetPostMix)                                                                 \
  X(QuickLoad_RAW, Mix_QuickLoad_RAW)                                                           \
  X(FreeChunk, Mix_FreeChunk)                                                                   \
  X(PlayChannelTimed, Mix_PlayChannelTimed)                                                     \
  X(HaltChannel, Mix_HaltChannel)                                                               \
  X(Playing, Mix_Playing)                                                                       \
  X(Volume, Mix_Volume)                                                                         \
  X(SetPanning, Mix_SetPanning)                                                                 \
  X(Pause, Mix_Pause)                                                                           \
  X(Resume, Mix_Resume)

// SDL2_mixer, loaded the first time sound is opened: a run without sound (headless, the tests, the
// bot) never loads it and the codec and sound-server libraries it brings. The phones link it.
struct MixerLibrary {
#define POP_MIXER_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
  POP_MIXER_FUNCTIONS(POP_MIXER_MEMBER)
#undef POP_MIXER_MEMBER

  static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

  // The process's mixer, loaded on the first call and kept to the end; null, with the reason
  // in `error`, when it is not installed.
  static const MixerLibrary* Get(std::string& error);
  // A library under `soname` taken for the mixer; null, with the reason, when it is missing or
  // lacks one of the functions.
  static std::unique_ptr<MixerLibrary> Load(const std::string& soname, std::string& error);

 private:
  std::unique_ptr<SharedLibrary> library_;
};

}  // namespace engine
