/*
 * Opens a controller at the first rumble request and finds it again by instance id for later ones.
 * Requests and the destructor first check that SDL's controller subsystem is running, because the
 * id means nothing without it.
 */
#include "feedback/SdlRumbleDevice.h"

namespace Tremolux {

SdlRumbleDevice::~SdlRumbleDevice() {
  if (!IsAvailable() || m_controllerId < 0) return;
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(m_controllerId)) {
    SDL_GameControllerClose(controller);
  }
}

bool SdlRumbleDevice::IsAvailable() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

bool SdlRumbleDevice::Rumble(std::uint16_t lowFrequency, std::uint16_t highFrequency, std::uint32_t milliseconds) {
  if (!IsAvailable()) return false;
  SDL_GameController* controller = Controller();
  // SDL returns 0 on success.
  return controller && SDL_GameControllerRumble(controller, lowFrequency, highFrequency, milliseconds) == 0;
}

// The controller stays open between requests: closing it would cut the rumble short.
SDL_GameController* SdlRumbleDevice::Controller() {
  if (m_controllerId >= 0) {
    SDL_GameController* open = SDL_GameControllerFromInstanceID(m_controllerId);
    if (open && SDL_GameControllerGetAttached(open)) return open;
    // An unplugged controller still holds its handle, which is closed before the search for
    // another.
    if (open) SDL_GameControllerClose(open);
    m_controllerId = -1;
  }
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
      // Device indices shift as controllers come and go, while an instance id stays with its
      // controller.
      m_controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      return controller;
    }
  }
  return nullptr;
}

}  // namespace Tremolux
