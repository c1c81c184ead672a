#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraSdk.h"

// A headless engine with a data folder of its own, fresh for every test. Its real time stands
// still unless a test moves it (real_), as frames far outrun it in a headless run.
class PublisherFixture : public testing::Test {
 protected:
  PublisherFixture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    data_ = std::filesystem::path(testing::TempDir()) / "publisher-tests" / (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->dataPath = data_.string();
    engine_.SetAppFacts(std::move(facts));
  }

  void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Settings(const nlohmann::json& gameSettings) {
    return nlohmann::json{{"game_settings", gameSettings}}.dump();
  }
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(data_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  PublisherRuntime& Runtime() { return TesseraSdk::Runtime(); }
  // Starts with a remote layer, runs the local steps, lets the loopback answer arrive and takes it in.
  void StartAndFetch(PublisherOptions options) {
    ASSERT_TRUE(TesseraSdk::Start(std::move(options)).ok);
    engine_.StepFrames(3);
    ASSERT_NE(Runtime().Remote(), nullptr);
    ASSERT_TRUE(Runtime().Remote()->Request()->Wait(std::chrono::seconds(10)));
    engine_.Step();
    ASSERT_TRUE(TesseraSdk::IsReady());
  }
  void StartReady(PublisherOptions options = {}) {
    ASSERT_TRUE(TesseraSdk::Start(std::move(options)).ok);
    ASSERT_TRUE(engine_.StepUntil([] { return TesseraSdk::IsReady(); }, 1));
  }

  std::unique_ptr<engine::ManualClock> realClock_ = std::make_unique<engine::ManualClock>();
  engine::ManualClock& real_ = *realClock_;
  engine::Engine engine_{std::make_unique<engine::ManualClock>(), std::move(realClock_)};
  std::filesystem::path data_;
};
