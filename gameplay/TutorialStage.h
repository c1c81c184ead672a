#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tutorial {

// One hint of the tutorial: shown by Init, ended by the next press of the primary pointer.
class TutorialStage : public engine::Component {
 public:
  engine::Event<> OnStageDone;
  bool initialised = false;

  virtual void Init() { initialised = true; }
  virtual void End();

 protected:
  void Update() override;
};

}  // namespace Tutorial
