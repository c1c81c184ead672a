#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui_framework/AnimTypeEvent.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"
#include "ui_framework/UiPanelBase.h"

namespace ui_test {

using Vantorel::Core::Ui::AnimType;
using Vantorel::Core::Ui::PlayState;
using Vantorel::Core::Ui::UiPanelBase;

// What happened to the panels of one name, across the scene loads that made them.
struct PanelRecord {
  int loads = 0, inits = 0, shows = 0, hides = 0, deinits = 0;
  std::vector<std::string> overlays;
};

class RecordingPanel : public UiPanelBase {
 public:
  PanelRecord* record = nullptr;
  bool animating = false;
  void Init() override {
    UiPanelBase::Init();
    ++record->inits;
  }
  void Show() override {
    ++record->shows;
    UiPanelBase::Show();
  }
  void Hide(std::function<void(UiPanelBase*)> onCompleted) override {
    ++record->hides;
    UiPanelBase::Hide(std::move(onCompleted));
  }
  void DeInit() override { ++record->deinits; }
  void ApplyOverlay(const std::string& panelType) override { record->overlays.push_back(panelType); }
  bool IsInAnimation() override { return animating; }
};

// A hide animation the test ends by hand: it announces itself and reports -1 on Finish().
struct HeldAnimation {
  std::vector<PlayState> pending;
  void Listen(UiPanelBase& panel, AnimType type) {
    panel.m_showHide.AddListener([this, type](AnimType raised, const PlayState& playState) {
      if (raised != type) return;
      playState(1);
      pending.push_back(playState);
    });
  }
  void Finish() {
    std::vector<PlayState> now = std::move(pending);
    pending.clear();
    for (const PlayState& p : now) p(-1);
  }
};

// A headless engine with the game's panel manager installed and panel scenes built in code:
// each scene holds one root with a canvas, a content root "Dummy" and a RecordingPanel.
class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = 1080;
    facts->height = 1920;
    facts->safeArea = {0, 0, 1080, 1920};
    engine.SetAppFacts(std::move(facts));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameUIInstaller installer;
    engine.Service<engine::di::Container>().Install(installer);
    ui = engine.Service<engine::di::Container>().Resolve<GameUiManager>();
  }

  void AddPanel(const std::string& name, std::function<void(RecordingPanel&)> setUp = nullptr) {
    engine.Scenes().Register(name, [this, name, setUp](engine::Scene& scene) {
      PanelRecord& record = records[name];
      ++record.loads;
      engine::GameObject* root = engine::GameObject::CreateIn(name, scene);
      root->AddComponent<engine::ui::Canvas>();
      engine::GameObject* dummy = engine::GameObject::Create("Dummy", &root->GetTransform());
      dummy->SetActive(false);
      auto* panel = root->AddComponent<RecordingPanel>();
      panel->record = &record;
      panel->m_dummy = dummy;
      if (setUp) setUp(*panel);
    });
  }

  RecordingPanel* Panel(const std::string& name) {
    return dynamic_cast<RecordingPanel*>(ui->FindInitedUiPanel(name));
  }
  bool SceneLoaded(const std::string& name) { return engine.Scenes().GetSceneByName(name) != nullptr; }
  void Frames(int n) { engine.StepFrames(n); }
  // Long enough for any load, unload and 10 ms poll of these tests.
  void Settle() { engine.StepFrames(12); }

  engine::Engine engine;
  GameUiManager* ui = nullptr;
  std::map<std::string, PanelRecord> records;
};

}  // namespace ui_test
