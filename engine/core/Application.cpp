/*
 * Forwards each call to the engine that is current at that moment and keeps no state of its own,
 * so callers need no engine reference. Platform facts come from the engine's application facts,
 * the frame rate target lives in its time object, and the low memory event and quit request belong
 * to the engine itself. An engine must exist before a call, since Engine::Current asserts it.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

std::string Application::PersistentDataPath() { return Engine::Current().App().PersistentDataPath(); }
std::string Application::SystemLanguage() { return Engine::Current().App().SystemLanguage(); }
RuntimePlatform Application::Platform() { return Engine::Current().App().Platform(); }
std::string Application::Identifier() { return Engine::Current().App().Identifier(); }
Rect Application::SafeArea() { return Engine::Current().App().SafeArea(); }
int Application::ScreenWidth() { return Engine::Current().App().ScreenWidth(); }
int Application::ScreenHeight() { return Engine::Current().App().ScreenHeight(); }
InternetReachability Application::Reachability() { return Engine::Current().App().Reachability(); }
void Application::OpenURL(const std::string& url) { Engine::Current().App().OpenURL(url); }
int Application::TargetFrameRate() { return Engine::Current().GetTime().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().GetTime().targetFrameRate = fps; }
Event<>& Application::LowMemory() { return Engine::Current().LowMemoryEvent(); }
void Application::RequestQuit() { Engine::Current().RequestQuit(); }
bool Application::IsQuitRequested() { return Engine::Current().IsQuitRequested(); }

}  // namespace engine
