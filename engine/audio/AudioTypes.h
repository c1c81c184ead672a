#pragma once

namespace engine {

// Registers the authored type names of the audio components, so scene files can name them.
void RegisterAudioTypes();

}  // namespace engine
