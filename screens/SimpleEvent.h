#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Lets a clip say when: the clip's event calls AnimationEvent at the frame that matters, and the
// listeners hear OnSignal.
class SimpleEvent : public engine::Component {
 public:
  engine::Event<> OnSignal;

  void AnimationEvent() { OnSignal.Raise(); }
  static void RegisterOperations();
};
