/*
 * Fills a table of SDL2_mixer function pointers, from linked symbols or from a shared library
 * opened by name.
 */
#include "engine/audio/MixerLibrary.h"

namespace engine {

std::unique_ptr<MixerLibrary> MixerLibrary::Load(const std::string& soname, std::string& error) {
  auto mixer = std::make_unique<MixerLibrary>();
#if defined(POP_MIXER_LINKED)
  (void)soname;
  (void)error;
#define POP_MIXER_BIND(member, symbol) mixer->member = &::symbol;
#else
  mixer->library_ = SharedLibrary::Open(soname, error);
  if (!mixer->library_) return nullptr;
// One missing symbol abandons the whole load, so a returned table has no null pointer in it.
#define POP_MIXER_BIND(member, symbol) \
  if (!mixer->library_->Find(#symbol, mixer->member, error)) return nullptr;
#endif
  POP_MIXER_FUNCTIONS(POP_MIXER_BIND)
#undef POP_MIXER_BIND
  return mixer;
}

const MixerLibrary* MixerLibrary::Get(std::string& error) { return SharedLibrary::LoadOnce<MixerLibrary>(error); }

}  // namespace engine
