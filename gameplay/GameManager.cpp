#include "gameplay/GameManager.h"

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

void GameManager::Inject(engine::di::Resolver& resolver) { UiManager = resolver.TryResolve<GameUiManager>(); }

void GameManager::Awake() {
  s_instance = this;
  InitGame();
}

void GameManager::InitGame() {
  // the data manager must be in memory before anything asks for its single instance
  engine::Resources::LoadAll<engine::DataAsset>("Data Manager");
  engine::Application::SetTargetFrameRate(60);
  engine::Input::SetMultiTouchEnabled(false);
  Game::DataManager* data = Game::DataManager::Instance();
  if (!data) {
    engine::Log::Error("the game data \"Data Manager\" holds no single Game.DataManager");
    return;
  }
  if (LevelRewardData* schedule = data->LevelRewardData()) {
    engine::Log::Info("GameManager: reward schedule '" + schedule->AssetPath() + "'");
    schedule->Init();
  }
  if (GameSettings::Current().IsEnableHallFame())
    if (LevelHallFameData* hallFame = data->LevelHallFameData()) hallFame->Init();
  if (PopItSkinData* skins = data->PopItSkinData()) skins->Init();
  if (TableSkinData* tables = data->TableSkinData()) tables->Init();
}

void GameManager::OnEnable() {
  if (m_started) return;
  m_started = true;
  // the level is started by the level flow as the scene loads; the heads-up panel goes over it
  if (UiManager) UiManager->ShowUiPanel(GameScenes::GamePanel, true);
}
