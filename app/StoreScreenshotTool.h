#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "app/StoreScreenshotSizes.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"

class GameUiManager;
class LevelManager;
namespace engine {
class Image;
}

namespace app {

// A developer's tool of the game scene, asleep unless the game runs with --dev: F12 takes the game
// as it stands at every size of the store's list into a folder, laying the UI out again for each
// size with its safe area and framing the toy for it, then puts the screen back as it was. Nothing
// moves on in between: every picture shows the same moment. For scripts (--store-screenshots DIR)
// it waits until the level has settled (and the panel asked for has finished appearing), takes the
// pictures once and ends the run.
class StoreScreenshotTool : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr int kSettleFrames = 90;    // the parts have dropped into the tray by then
  static constexpr int kGiveUpFrames = 1200;  // a panel that never finishes appearing

  std::string sizes = "Dev/StoreScreenshotSizes";  // the list's asset
  std::string folder = "store-screenshots";        // where F12 writes
  bool m_dev = false;
  // Script mode: take the pictures once into this folder when ready, then quit.
  std::string m_onceInto;
  std::string m_panel;  // ... once this panel is shown
  // Called for every picture while its size is still in place (for tests).
  std::function<void(const StoreScreenshotSizes::Entry&, const engine::Image&)> m_onCaptured;

  // Takes one picture per entry into the folder (made when missing); the number written. Failures
  // are logged with the entry's name and the reason.
  int CaptureAll(const std::filesystem::path& into);
  bool Failed() const { return m_failed; }

  void Inject(engine::di::Resolver& resolver) override;
  static const engine::FieldTable<StoreScreenshotTool>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Update() override;

 private:
  bool IsReady();
  // Lays the UI out and frames the toy for the screen the facts now give.
  static void LayOutForScreen();
  bool CaptureOne(const StoreScreenshotSizes::Entry& entry, const std::filesystem::path& file);

  GameUiManager* m_uiManager = nullptr;
  engine::di::Lazy<LevelManager> m_levelManager;
  int m_readyFrames = 0;
  int m_waitedFrames = 0;
  bool m_done = false;
  bool m_failed = false;
};

}  // namespace app
