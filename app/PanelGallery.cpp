#include "app/PanelGallery.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "screens/RewardScreenSamples.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

namespace app {

std::vector<std::string> PanelGallery::SampleSettings(const std::string& panel) {
  for (const char* ranked : {GameScenes::RankCollectionPanel, GameScenes::ProgressWithRanksPanel,
                             GameScenes::RankRewardPanel, GameScenes::RankRewardFlyingPanel, GameScenes::SaveSimplePanel,
                             GameScenes::SaveSimpleWithRankPanel})
    if (panel == ranked) return {"isEnableHallFame=1"};
  return {};
}

void PanelGallery::Inject(engine::di::Resolver& resolver) { m_uiManager = resolver.Resolve<GameUiManager>(); }

void PanelGallery::Start() {
  // the game panel is shown by the game itself; any other panel opens over it
  if (!m_uiManager || m_panel == GameScenes::GamePanel) return;
  // a screen that reads what the game panel hands it gets a sample made from the game's data
  if (std::any sample = RewardScreenSample(m_panel); sample.has_value()) m_uiManager->SetData(std::move(sample));
  m_uiManager->ShowUiPanel(m_panel, false);
}

void PanelGallery::Update() {
  if (!m_quitWhenShown || !m_uiManager) return;
  // a panel that cannot be shown has said why in the log; the picture is taken all the same
  if (++m_waitedFrames == kGiveUpFrames) {
    engine::Log::Error("Panel gallery: '" + m_panel + "' was not shown");
    engine::Engine::Current().RequestQuit();
  }
  if (!m_uiManager->IsOpened(m_panel) || m_uiManager->IsInAnimation()) return;
  if (++m_shownFrames == kSettleFrames) engine::Engine::Current().RequestQuit();
}

}  // namespace app
