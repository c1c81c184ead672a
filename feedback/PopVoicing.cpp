#include "feedback/PopVoicing.h"

#include <algorithm>
#include <cmath>

float PopVoicing::PitchForSize(float size) {
  if (!(size > 0)) return 1;
  // the pitch of a vibrating membrane falls with its width; a softened curve keeps sizes musical
  return std::clamp(std::pow(kReferenceSize / size, 0.6f), 0.7f, 1.45f);
}

engine::SoundVoicing PopVoicing::Next(float size, float screenX01, double now) {
  m_step = now - m_lastPop <= kSwipeGap ? std::min(m_step + 1, kMaxSteps) : 0;
  m_lastPop = now;
  engine::SoundVoicing voicing;
  voicing.pitch = PitchForSize(size) * std::exp2(static_cast<float>(m_step) * kStepSemitones / 12.0f);
  voicing.pan = std::clamp((screenX01 * 2 - 1) * kPanWidth, -1.0f, 1.0f);
  return voicing;
}
