/*
 * Polls the SDK in Update, starts the scene load through GoToGame once it is ready, and lets the
 * IWait routine remove this object after the load. m_loading is the state that tells the two
 * phases apart: while it is empty, Update shows the SDK's half of the bar.
 */
#include "screens/LoadingManager.h"

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "publisher/TesseraSdk.h"

void LoadingManager::Awake() {
  // A Single load unloads the current scene; without this the object would go with it before IWait
  // could finish.
  engine::GameObject::DontDestroyOnLoad(&GetGameObject());
  if (!isSdkReady) isSdkReady = [] { return TesseraSdk::IsReady(); };
  if (!sdkReadyProgress) sdkReadyProgress = [] { return TesseraSdk::ReadyProgress(); };
}

const engine::FieldTable<LoadingManager>& LoadingManager::Fields() {
  using T = LoadingManager;
  static const auto table = engine::FieldTable<T>().Add("LoadingBar", &T::LoadingBar);
  return table;
}

void LoadingManager::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void LoadingManager::Update() {
  progress = 0.5f * sdkReadyProgress();
  if (isSdkReady() && !m_loading) GoToGame();
  // An SDK at 0.6 gives 0.3, and a scene load at 0.5 then gives 0.75.
  if (m_loading) progress = 0.5f + 0.5f * m_loading->Progress();
  engine::ui::Slider* bar = LoadingBar.Get();
  if (bar && progress > bar->Value()) bar->SetValue(progress);
}

void LoadingManager::GoToGame() {
  m_loading = engine::Engine::Current().Scenes().LoadSceneAsync(kGameScene, engine::LoadSceneMode::Single);
  // m_loading stays empty here, so the next Update asks for the load again.
  if (!m_loading) return;  // the scene manager has logged why
  engine::StartRoutine(*this, IWait());
}

engine::Routine LoadingManager::IWait() {
  engine::WaitUntil loaded([this] { return m_loading->IsDone(); });
  co_await loaded;
  co_await engine::WaitSeconds(1.0);
  engine::GameObject::Destroy(&GetGameObject());
}
