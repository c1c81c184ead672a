/*
 * Swaps resized facts into the engine for a scope's lifetime, then puts the earlier ones back.
 */
#include "engine/core/ResizedAppFacts.h"

#include "engine/core/Engine.h"

namespace engine {

ResizedAppFacts::Scope::Scope(Engine& engine, int width, int height, const Rect& safeArea) : engine_(engine) {
  IAppFacts& inner = engine.App();
  // own_ keeps the replaced facts alive, because the new ones forward to them by reference.
  own_ = engine.ReplaceAppFacts(std::make_unique<ResizedAppFacts>(inner, width, height, safeArea));
}

ResizedAppFacts::Scope::~Scope() { engine_.ReplaceAppFacts(std::move(own_)); }

}  // namespace engine
