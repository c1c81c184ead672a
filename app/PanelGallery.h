#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

class GameUiManager;

namespace app {

// Shows one panel over the level so it can be judged alone (--panel NAME); with a screenshot and no
// frame limit, the run ends a few frames after the panel has finished its show animation.
class PanelGallery : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr int kSettleFrames = 10;
  static constexpr int kGiveUpFrames = 600;

  std::string m_panel;
  bool m_quitWhenShown = false;

  void Inject(engine::di::Resolver& resolver) override;
  // Game settings ("key=value") the panel needs to show its sample data: the screens of ranks and
  // of hall-of-fame steps read the schedule with ranks, which the default settings leave off.
  // Given before the player's own --set, which still wins.
  static std::vector<std::string> SampleSettings(const std::string& panel);

 protected:
  void Start() override;
  void Update() override;

 private:
  GameUiManager* m_uiManager = nullptr;
  int m_shownFrames = 0;
  int m_waitedFrames = 0;
};

}  // namespace app
