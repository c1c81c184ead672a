/*
 * Registers the animation assets and player components with the type registry, then the operations
 * that data may call on those players by name. Lambdas are needed because each operation forwards
 * to an overloaded method.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include <string>

#include "engine/core/Operations.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  TypeRegistry::RegisterAsset<AnimationClip>("AnimationClip");
  TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
  TypeRegistry::RegisterComponent<Animation>("Animation");
  TypeRegistry::RegisterComponent<Animator>("Animator");

  // What authored bindings and clip events may call on the players.
  Operations::RegisterWithArgument<Animation>("Play", [](Animation& a, const std::string& clip) {
    // An empty argument selects the default clip, so "Play" needs no clip name.
    if (clip.empty()) a.Play();
    else a.Play(clip);
  });
  Operations::Register<Animation>("Stop", [](Animation& a) { a.Stop(); });
  Operations::RegisterWithArgument<Animator>("SetTrigger", [](Animator& a, const std::string& name) { a.SetTrigger(name); });
}

}  // namespace engine
