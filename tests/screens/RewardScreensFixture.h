#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/screens/PanelHarness.h"
#include "../content/ProgressionFixture.h"
#include "core/Network.h"
#include "core/NetworkService.h"
#include "engine/core/AppFacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "publisher/GameAnalytics.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraSdk.h"
#include "screens/ScreensTypes.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"
#include "content/UiDataConfig.h"
#include <functional>

// The shipped reward screens over the progression data of a test: shown by the game's panel
// manager, tapped through an injected pointer, with the stand-in SDK's simulated ads (a rewarded
// ad is watched at once unless the test closes it) and a loopback network check.
class RewardScreensFixture : public ProgressionFixture {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    data_ = std::filesystem::path(testing::TempDir()) / "reward-screens" /
            (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = 1080;
    facts->height = 1920;
    facts->safeArea = {0, 0, 1080, 1920};
    facts->dataPath = data_.string();
    engine.SetAppFacts(std::move(facts));
    ProgressionFixture::SetUp();
    server_.Respond("/probe", 200);
    Vantorel::Core::Network::SetSettings({server_.Url("/probe"), 5, false});
    PublisherOptions options;
    options.ads = {AdsMode::Simulated, 0.5, 0.5, {}};
    options.ads.overlay = false;
    ASSERT_TRUE(TesseraSdk::Start(std::move(options)).ok);
    ASSERT_TRUE(engine.StepUntil([] { return TesseraSdk::IsReady(); }, 1));
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    // the test's skins are made in code, so they carry no type name to tell their kind by
    GameAnalytics::SetSkinKindOf([](const engine::DataAsset* skin) {
      if (dynamic_cast<const PopItSkinItem*>(skin)) return GameAnalytics::SkinKind::PopIt;
      if (dynamic_cast<const TableSkinItem*>(skin)) return GameAnalytics::SkinKind::Table;
      return GameAnalytics::SkinKind::Unknown;
    });
    engine::ui::RegisterUiTypes();
    RegisterScreensTypes();
    events = screens_test::AddEventSystem(pointer);
    ui = screens_test::InstallPanelManager(engine);
    screens_test::RegisterPanelScenes(engine);
  }
  void TearDown() override {
    GameAnalytics::SetSkinKindOf(nullptr);
    Vantorel::Core::Network::SetSettings({});
    ProgressionFixture::TearDown();
  }

  // The test schedules are played as hall-of-fame schedules, which must hold a step.
  void Tail() { AddHallFame(99, Simple("Tail")); }

  // Shown, its animation over, and the UI taking touches again.
  bool Shown(const std::string& name) {
    const bool shown = engine.StepUntil([&] { return ui->IsOpened(name) && !ui->IsInAnimation(); }, 3);
    engine.Step();
    return shown;
  }
  bool BackToTheGame() {
    return engine.StepUntil([&] { return ui->IsOpened(GameScenes::GamePanel) && !ui->IsOpened(Panel()); }, 3);
  }
  void Open(const std::string& name) {
    panel_ = name;
    ui->ShowUiPanel(name, true);
    ASSERT_TRUE(Shown(name)) << name;
  }
  const std::string& Panel() const { return panel_; }

  engine::GameObject* Find(const std::string& path) {
    engine::Scene* scene = engine.Scenes().GetSceneByName(panel_);
    return scene ? scene->Find(panel_ + "/Dummy/Content/" + path) : nullptr;
  }
  bool IsActive(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A finger's tap on the middle of the object, two frames.
  void Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    const glm::vec2 at = engine::ui::RectTransform::Of(*object).WorldRect().Center();
    pointer = {at, true, true, false, false};
    engine.Step();
    pointer = {at, false, false, true, false};
    engine.Step();
  }
  // Frames until the network checks in flight have their loopback answers, and a few more.
  void Settle(int frames = 10) {
    for (int i = 0; i < frames; ++i) {
      for (const auto& check : engine.Service<Vantorel::Core::NetworkService>().PendingChecks())
        if (auto request = check->Request()) request->Wait(std::chrono::seconds(10));
      engine.Step();
    }
  }
  // The "no thanks" wait and fade, and a little more.
  void WaitForNoThanks() {
    engine.StepFrames(static_cast<int>((Data().UiDataConfig()->noThanksButtonShowDelay + 0.5f) * 60));
  }
  // Frames (with the network answers) until the condition holds; false after `frames`.
  bool SettleUntil(const std::function<bool()>& done, int frames = 120) {
    for (int i = 0; i < frames && !done(); ++i) Settle(1);
    return done();
  }

  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(TesseraSdk::Runtime().Analytics().FilePath());
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      if (entry.is_object() && entry.value("call", "") == "ReportEvent") lines.push_back(entry);
    }
    return lines;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& e : Events()) names.push_back(e.value("name", ""));
    return names;
  }
  SimulatedAds& Ads() { return TesseraSdk::Runtime().Ads(); }

  engine::ui::EventSystem* events = nullptr;
  engine::ui::PointerSample pointer;
  GameUiManager* ui = nullptr;
  test_support::LoopbackHttpServer server_;
  std::filesystem::path data_;
  std::string panel_;
};
