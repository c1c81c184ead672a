/*
 * Subscribes to the renderer's collecting event for as long as the hook lives and, at each event,
 * has the enabled particle systems draw into the frame's billboards.
 */
#include "engine/particles/ParticleRenderHook.h"

#include "engine/core/EnabledRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderService.h"

namespace engine {

ParticleRenderHook::ParticleRenderHook(Engine& engine) : engine_(engine) {
  token_ = engine.Service<RenderService>().Collecting().Subscribe([](RenderFrame& frame) { Collect(frame); });
}

ParticleRenderHook::~ParticleRenderHook() {
  // FindService may give null, and then there is no event left to unsubscribe from.
  if (auto* render = engine_.FindService<RenderService>()) render->Collecting().Unsubscribe(token_);
}

void ParticleRenderHook::Collect(RenderFrame& frame) {
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<ParticleSystem>>())
    for (ParticleSystem* system : registry->All()) system->Draw(frame.billboards);
}

}  // namespace engine
