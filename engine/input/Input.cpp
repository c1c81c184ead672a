/*
 * Forwards static calls to the InputService of the current engine. No state is kept here and the
 * service is looked up on each call, so the answers follow whichever engine is current.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputService.h"

namespace engine {
namespace {

constexpr int kPrimaryButton = 0;

}  // namespace

InputService& Input::Injector() { return Engine::Current().Service<InputService>(); }

// The button is tested first, so for a button other than 0 the service is not even looked up.
bool Input::GetMouseButtonDown(int button) { return button == kPrimaryButton && Injector().PointerWentDown(); }
bool Input::GetMouseButton(int button) { return button == kPrimaryButton && Injector().PointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == kPrimaryButton && Injector().PointerWentUp(); }
glm::vec2 Input::MousePosition() { return Injector().PointerPosition(); }

bool Input::GetKeyDown(KeyCode key) { return Injector().KeyWentDown(key); }
bool Input::GetKey(KeyCode key) { return Injector().KeyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return Injector().KeyWentUp(key); }

bool Input::MultiTouchEnabled() { return Injector().MultiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { Injector().SetMultiTouchEnabled(enabled); }
int Input::TouchCount() { return static_cast<int>(Injector().Touches().size()); }
// Refers to the service's own list, which changes in the next input step; copy it to keep a
// frame's touches.
const std::vector<Touch>& Input::Touches() { return Injector().Touches(); }

}  // namespace engine
