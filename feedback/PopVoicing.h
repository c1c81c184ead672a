#pragma once
#include "engine/audio/SoundVoicing.h"

// How a pop sounds where it happens: a bigger bubble sounds lower, each pop of one swipe a little
// higher than the one before (pops further apart than kSwipeGap start a new swipe), and the pop
// comes from its side of the screen.
class PopVoicing {
 public:
  static constexpr float kReferenceSize = 0.56f;  // a bubble of this width sounds as recorded
  static constexpr double kSwipeGap = 0.3;        // seconds between pops that still make one swipe
  static constexpr float kStepSemitones = 0.35f;  // the rise per pop of a swipe
  static constexpr int kMaxSteps = 10;
  static constexpr float kPanWidth = 0.6f;        // how far toward a speaker a pop at the edge goes

  // size: the bubble's width in scene units; screenX01: its place across the screen, 0 left, 1 right;
  // now: the game time of the pop.
  engine::SoundVoicing Next(float size, float screenX01, double now);
  static float PitchForSize(float size);
  int Step() const { return m_step; }

 private:
  int m_step = -1;
  double m_lastPop = -1e9;
};
