/*
 * Holds one replaceable backend and a clip cache keyed by path. The end-of-frame hook looks the
 * backend up on each call, so a replacement needs no new hook.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetDatabase.h"

namespace engine {

AudioService::AudioService(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
  hook_ = engine_.AddPhaseHook(FramePhase::EndOfFrame,
                               [this] { backend_->Advance(engine_.GetTime().unscaledDeltaTime); });
}

// The hook captures this object, so it has to go before the backend does.
AudioService::~AudioService() { engine_.RemovePhaseHook(FramePhase::EndOfFrame, hook_); }

void AudioService::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  // A null argument installs the null backend, so Backend() can dereference without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

std::shared_ptr<const AudioClip> AudioService::Clip(std::string_view path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> clip = AudioClip::Load(engine_.Assets().Root() / std::string(path));
  return clips_.emplace(std::string(path), std::move(clip)).first->second;
}

}  // namespace engine
