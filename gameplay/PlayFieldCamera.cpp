/*
 * Places its camera so that the current level's field fits the free part of the screen. Each
 * LateUpdate gathers the inputs into a Key and compares it with the one kept from its last
 * successful framing; when they differ, Frame collects the rectangles, lets PlayFieldFraming::Fit
 * work out the position and applies it. Only the position is changed, not the camera's rotation or
 * field of view.
 */
#include "gameplay/PlayFieldCamera.h"

#include "engine/core/Application.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Transform.h"
#include "engine/physics/Camera.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayField.h"
#include "ui_framework/HudBand.h"

const engine::FieldTable<PlayFieldCamera>& PlayFieldCamera::Fields() {
  using T = PlayFieldCamera;
  // Built once, on first use, and shared by all instances.
  static const auto table = engine::FieldTable<T>().Add("widthFill", &T::widthFill).Add("heightFill", &T::heightFill);
  return table;
}

void PlayFieldCamera::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void PlayFieldCamera::Inject(engine::di::Resolver& resolver) { m_levelManager = engine::di::Lazy<LevelManager>(resolver); }

// Null when there is no manager, no current level or no PlayField beside the level's controller.
const PlayField* PlayFieldCamera::CurrentField() const {
  const LevelManager* manager = m_levelManager.Get();
  const LevelController* level = manager ? manager->CurrentLevel() : nullptr;
  return level ? level->GetGameObject().GetComponent<PlayField>() : nullptr;
}

PlayFieldCamera::Key PlayFieldCamera::CurrentKey() const {
  Key key;
  key.field = CurrentField();
  key.width = engine::Application::ScreenWidth();
  key.height = engine::Application::ScreenHeight();
  key.safeArea = engine::Application::SafeArea();
  // Addresses are stored, not rectangles, so a band that merely moves leaves the key equal. The
  // order of All() counts, since vectors compare element by element.
  for (const Vantorel::Core::Ui::HudBand* band : Vantorel::Core::Ui::HudBand::All()) key.bands.push_back(band);
  return key;
}

void PlayFieldCamera::LateUpdate() {
  Key key = CurrentKey();
  if (key == m_key) return;
  // The key is kept only after success, so a framing that found no camera or field is tried again
  // at the next LateUpdate.
  if (Frame()) m_key = std::move(key);
}

bool PlayFieldCamera::Frame() {
  engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
  const PlayField* field = CurrentField();
  if (!camera || !field) return false;
  PlayFieldFraming::Request request;
  request.screen = {static_cast<float>(engine::Application::ScreenWidth()),
                    static_cast<float>(engine::Application::ScreenHeight())};
  request.freeArea = PlayFieldFraming::FreeArea(engine::Application::SafeArea(),
                                                Vantorel::Core::Ui::HudBand::ScreenRects(), request.screen);
  request.field = field->WorldBounds();
  request.fieldZ = field->WorldZ();
  request.fieldOfView = camera->FieldOfView();
  request.widthFill = widthFill;
  request.heightFill = heightFill;
  m_last = PlayFieldFraming::Fit(request);
  camera->GetTransform().SetPosition(m_last.cameraPosition);
  return true;
}
