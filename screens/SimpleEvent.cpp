/*
 * Registers AnimationEvent by name, so an animation clip can trigger OnSignal.
 */
#include "screens/SimpleEvent.h"

#include "engine/core/Operations.h"

void SimpleEvent::RegisterOperations() {
  engine::Operations::Register<SimpleEvent>("AnimationEvent", [](SimpleEvent& e) { e.AnimationEvent(); });
}
