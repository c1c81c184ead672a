/*
 * Takes pictures of the running game at a list of sizes, either on a key press or once by script.
 * Both ways lead from Update into CaptureAll, which loads the list, makes the folder and calls
 * CaptureOne for each entry. CaptureOne swaps in the entry's screen size, lays the scene out for
 * it, renders, and lets the real size return before the file is saved. The script way first passes
 * through IsReady, which counts frames and so must be called once per frame.
 */
#include "app/StoreScreenshotTool.h"

#include <system_error>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/ResizedAppFacts.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderService.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayFieldCamera.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"
#include "ui_framework/SafeArea.h"

namespace app {

const engine::FieldTable<StoreScreenshotTool>& StoreScreenshotTool::Fields() {
  using T = StoreScreenshotTool;
  static const auto table = engine::FieldTable<T>().Add("sizes", &T::sizes).Add("folder", &T::folder);
  return table;
}

void StoreScreenshotTool::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void StoreScreenshotTool::Inject(engine::di::Resolver& resolver) {
  m_uiManager = resolver.Resolve<GameUiManager>();
  // The level manager is held lazily and looked up in IsReady, where it may still be null.
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
}

void StoreScreenshotTool::Update() {
  if (m_dev && engine::Input::GetKeyDown(engine::KeyCode::F12)) CaptureAll(folder);
  // The order of the tests matters: IsReady comes last, so its frame counters move only in script
  // mode and stop once the pictures are taken.
  if (m_onceInto.empty() || m_done || !IsReady()) return;
  // Set before capturing, so a later Update cannot take the pictures a second time, even when some
  // of them failed.
  m_done = true;
  CaptureAll(m_onceInto);
  engine::Engine::Current().RequestQuit();
}

// The level is in play and has settled, and the panel asked for (if any) has finished appearing.
bool StoreScreenshotTool::IsReady() {
  // Giving up counts as ready, so a scripted run still ends: the 1201st call logs the error and
  // returns true.
  if (++m_waitedFrames > kGiveUpFrames) {
    engine::Log::Error("Store screenshots: the game was not ready after " + std::to_string(kGiveUpFrames) +
                       " frames; taking the pictures as it stands");
    return true;
  }
  const LevelManager* levels = m_levelManager.Get();
  bool ready = levels && levels->CurrentLevel();
  if (!m_panel.empty() && m_panel != GameScenes::GamePanel)
    ready = ready && m_uiManager && m_uiManager->IsOpened(m_panel) && !m_uiManager->IsInAnimation();
  // The ready frames must follow one another. One frame that is not ready, such as a panel
  // starting to animate, sets the count back to 0, and 90 in a row are needed again.
  m_readyFrames = ready ? m_readyFrames + 1 : 0;
  return m_readyFrames >= kSettleFrames;
}

// Needed after every change of screen size, both inside CaptureOne and once at the end of
// CaptureAll, because nothing else here makes the safe areas and cameras take up the new size.
void StoreScreenshotTool::LayOutForScreen() {
  for (Vantorel::Core::Ui::SafeArea* area : engine::GameObject::FindObjectsOfType<Vantorel::Core::Ui::SafeArea>())
    area->Refresh();
  for (PlayFieldCamera* camera : engine::GameObject::FindObjectsOfType<PlayFieldCamera>()) camera->Frame();
}

int StoreScreenshotTool::CaptureAll(const std::filesystem::path& into) {
  const StoreScreenshotSizes* list = engine::Resources::Load<StoreScreenshotSizes>(sizes);
  if (!list) {
    engine::Log::Error("Store screenshots: the size list '" + sizes + "' could not be loaded; no picture taken");
    m_failed = true;
    return 0;
  }
  std::error_code made;
  std::filesystem::create_directories(into, made);
  // A folder that already exists is not an error, so repeated captures into the same place go on
  // and reuse the file names.
  if (made) {
    engine::Log::Error("Store screenshots: cannot make the folder '" + into.string() + "': " + made.message());
    m_failed = true;
    return 0;
  }
  int written = 0;
  // The extension is joined to the name as text because names may contain dots: "iphone-6.7"
  // becomes "iphone-6.7.png", where replacing the extension would cut off the ".7".
  for (const StoreScreenshotSizes::Entry& entry : list->entries) written += CaptureOne(entry, into / (entry.name + ".png"));
  // the screen as it was: its own size, safe area and framing
  LayOutForScreen();
  engine::Log::Info("Store screenshots: " + std::to_string(written) + " of " + std::to_string(list->entries.size()) +
                    " written to " + std::filesystem::absolute(into).string());
  // The flag is set but not cleared by a later successful capture, so Failed reports on all
  // captures so far.
  if (written < static_cast<int>(list->entries.size())) m_failed = true;
  return written;
}

bool StoreScreenshotTool::CaptureOne(const StoreScreenshotSizes::Entry& entry, const std::filesystem::path& file) {
  engine::Engine& engine = engine::Engine::Current();
  engine::Image image;
  std::string error;
  {
    // The changed size lasts as long as this object, so layout, rendering and the callback have to
    // stay inside the block. When it ends the real size is back, which CaptureAll needs before its
    // final layout.
    const engine::ResizedAppFacts::Scope resized(engine, entry.width, entry.height, entry.SafeArea());
    LayOutForScreen();
    if (engine.Service<engine::RenderService>().Capture(image, error) && m_onCaptured) m_onCaptured(entry, image);
  }
  // The error text carries the outcome of both steps: saving is tried only if capturing left it
  // empty, and the test below then covers either failure.
  if (error.empty()) image.SavePng(file, error);
  if (!error.empty()) {
    engine::Log::Error("Store screenshots: " + entry.name + " not written: " + error);
    return false;
  }
  return true;
}

}  // namespace app
