#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "content/ContentTypes.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PrefsService.h"

// Level templates are authored as recipes whose type lives with the gameplay layer; here a template
// that reads nothing stands in for them.
class LevelRecipeStandIn : public engine::ObjectTemplate {
 public:
  void Load(const engine::FieldReader&, engine::ObjectReadContext&) override {}
};

// A running engine with an empty in-memory store, the shipped data assets loaded and remote settings
// the test sets field by field.
class ContentFixture : public ::testing::Test {
 protected:
  engine::Engine engine;
  TesseraGameConfig settings;

  void SetUp() override {
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    RegisterContentTypes();
    // the sound set's own type lives with the audio layer; here any asset stands in for it
    engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
    engine::TypeRegistry::RegisterAsset<LevelRecipeStandIn>("LevelRecipe");
    settings.levelRewardVersion = 2;
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    engine::Resources::LoadAll<engine::DataAsset>("Data Manager");
  }
  void TearDown() override { GameSettings::SetSource(nullptr); }

  Game::DataManager& Data() {
    Game::DataManager* data = Game::DataManager::Instance();
    if (!data) throw std::runtime_error("no unique Game.DataManager loaded");
    return *data;
  }
};
