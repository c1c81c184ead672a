#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "gameplay/TutorialStage.h"

class ContainerPopIt;

namespace Tutorial {

// The two hints over a new player's first level: dragging at once, popping once the puzzle is
// complete. Done is stored under "Tutorial"; with that key present (any value) nothing shows.
class TutorialController : public engine::Component {
 public:
  static constexpr const char* CONST_TUTORIAL_KEY = "Tutorial";

  std::vector<engine::Ref<TutorialStage>> tutorialStages;
  int currentStage = 0;

  void InitFirstStage();
  void InitSecondStage(ContainerPopIt& containerPopIt, bool isEnd);

  static const engine::FieldTable<TutorialController>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  TutorialStage* StageAt(int index) const;
  bool m_started = false;
  engine::Subscription<> m_stageDone;
  engine::Subscription<ContainerPopIt&, bool> m_merge;
};

}  // namespace Tutorial
