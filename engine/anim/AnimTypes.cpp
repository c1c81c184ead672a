#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  TypeRegistry::RegisterAsset<AnimationClip>("AnimationClip");
  TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
  TypeRegistry::RegisterComponent<Animation>("Animation");
  TypeRegistry::RegisterComponent<Animator>("Animator");
}

}  // namespace engine
