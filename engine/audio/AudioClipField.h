#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

// A sound field: a WAV path under the assets root, loaded (once, shared) by the engine's audio.
template <>
struct engine::FieldCodec<std::shared_ptr<const engine::AudioClip>> {
  static std::string TypeName() { return "sound"; }
  static void Read(const FieldReader& fields, std::string_view name, std::shared_ptr<const AudioClip>& out,
                   ObjectReadContext&) {
    std::string path;
    if (fields.Read(name, path) && !path.empty()) out = AudioService::Of(Engine::Current()).Clip(path);
  }
};
