/*
 * Answers a request with a logged error and null, leaving the container no instance to record or
 * release.
 */
#include "engine/di/UnboundProvider.h"

#include "engine/core/Log.h"

namespace engine::di {

void* UnboundProvider::Get(Resolver&) {
  Log::Error("Binding of " + typeName_ + " has nothing to make: bind it To<>() a concrete type or to an instance");
  return nullptr;
}

}  // namespace engine::di
