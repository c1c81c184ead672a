#pragma once
#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine::ui {
class Slider;
}

// The loading scene: waits for the publisher SDK, then loads the scene "Game" in its place. The bar
// shows the SDK's start-up as its first half and the scene load as its second, and never moves back.
class LoadingManager : public engine::Component {
 public:
  static constexpr const char* kGameScene = "Game";

  engine::Ref<engine::ui::Slider> LoadingBar;
  std::shared_ptr<engine::AsyncOperation> m_loading;
  float progress = 0;

  // Where the SDK's state is read; the publisher SDK unless a test says otherwise.
  std::function<bool()> isSdkReady;
  std::function<float()> sdkReadyProgress;

  void GoToGame();
  // The authored fields, declared once.
  static const engine::FieldTable<LoadingManager>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine IWait();
};
