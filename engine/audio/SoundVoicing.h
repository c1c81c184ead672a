#pragma once

namespace engine {

// How one sound is voiced: its pitch as a playback rate (1 as recorded, 0.5 an octave down) and its
// place between the left (-1) and the right (+1) speaker.
struct SoundVoicing {
  float pitch = 1;
  float pan = 0;
};

}  // namespace engine
