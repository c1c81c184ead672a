#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

// The engine's audio: the backend every audio source plays through (the null one until the
// application sets another) and the clips loaded from the assets folder, each once.
class AudioService final : public EngineService {
 public:
  explicit AudioService(Engine& engine);
  ~AudioService() override;

  void SetBackend(std::unique_ptr<IAudioBackend> backend);
  IAudioBackend& Backend() { return *backend_; }

  // The clip of a WAV file by its path under the assets root ("sounds/pop_1.wav"). A missing file
  // is logged once and gives a silent clip.
  std::shared_ptr<const AudioClip> Clip(std::string_view path);

  static AudioService& Of(Engine& engine) { return engine.Service<AudioService>(); }

 private:
  Engine& engine_;
  std::unique_ptr<IAudioBackend> backend_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  EventToken hook_ = 0;
};

}  // namespace engine
