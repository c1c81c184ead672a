#include "feedback/FeedbackTypes.h"

#include "engine/core/TypeRegistry.h"
#include "feedback/Vibrator.h"

void RegisterFeedbackTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Tremolux::Vibrator>("Vibrator");
}
