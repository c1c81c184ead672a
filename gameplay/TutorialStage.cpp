/*
 * Polls the pointer while initialised is set; End clears that flag before raising OnStageDone,
 * then disables the component.
 */
#include "gameplay/TutorialStage.h"

#include "engine/input/Input.h"

namespace Tutorial {

void TutorialStage::Update() {
  if (initialised && engine::Input::GetMouseButtonDown(0)) End();
}

void TutorialStage::End() {
  initialised = false;
  OnStageDone.Raise();
  SetEnabled(false);
}

}  // namespace Tutorial
