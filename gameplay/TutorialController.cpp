/*
 * Runs the hints as a chain of events. OnEnable starts the stage at currentStage, whose end raises
 * the index by one. A merge reported with isEnd true then starts whichever stage the index names,
 * and the end of that one hides the object and stores the key that OnEnable tests.
 */
#include "gameplay/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/PlayerController.h"

namespace Tutorial {

const engine::FieldTable<TutorialController>& TutorialController::Fields() {
  static const auto table = engine::FieldTable<TutorialController>().Add("tutorialStages", &TutorialController::tutorialStages);
  return table;
}

void TutorialController::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Gives null for an index outside the list, so a scene with fewer stages skips a hint.
TutorialStage* TutorialController::StageAt(int index) const {
  if (index < 0 || index >= static_cast<int>(tutorialStages.size())) return nullptr;
  return tutorialStages[static_cast<size_t>(index)].Get();
}

void TutorialController::OnEnable() {
  // The object can be enabled again; without the flag the first hint would start over.
  if (m_started) return;
  m_started = true;
  if (engine::PlayerPrefs::HasKey(CONST_TUTORIAL_KEY)) {
    GetGameObject().SetActive(false);
    return;
  }
  InitFirstStage();
}

void TutorialController::OnDestroy() {
  // Both handlers capture this, and OnCompleteMerge is static and can outlive the component.
  m_stageDone = {};
  m_merge = {};
}

void TutorialController::InitFirstStage() {
  if (TutorialStage* stage = StageAt(currentStage)) {
    stage->Init();
    // one shot: the handler drops its own subscription
    m_stageDone = engine::Subscription<>(stage->OnStageDone, [this] {
      m_stageDone = {};
      ++currentStage;
    });
  }
  m_merge = engine::Subscription<ContainerPopIt&, bool>(
      PlayerController::OnCompleteMerge, [this](ContainerPopIt& container, bool isEnd) { InitSecondStage(container, isEnd); });
}

void TutorialController::InitSecondStage(ContainerPopIt&, bool isEnd) {
  // Earlier merges leave the subscription in place.
  if (!isEnd) return;
  m_merge = {};
  TutorialStage* stage = StageAt(currentStage);
  if (!stage) return;
  stage->Init();
  m_stageDone = engine::Subscription<>(stage->OnStageDone, [this] {
    m_stageDone = {};
    GetGameObject().SetActive(false);
    engine::PlayerPrefs::SetInt(CONST_TUTORIAL_KEY, 1);
  });
}

}  // namespace Tutorial
