/*
 * Forwards each call to VibroManager with a fixed feedback value, so that class decides whether
 * anything is played.
 */
#include "feedback/Vibrator.h"

#include "feedback/VibroManager.h"

namespace Tremolux {

void Vibrator::Awake() {
  // A chosen false counts as chosen too. IsActive would not do here, since it is also false when
  // the platform lacks support.
  if (!VibroManager::HasChosenState()) VibroManager::ChangeState(true);
}

void Vibrator::Selection() { VibroManager::Selection(); }
void Vibrator::ImpactLight() { VibroManager::Impact(ImpactFeedback::Light); }
void Vibrator::ImpactMedium() { VibroManager::Impact(ImpactFeedback::Medium); }
void Vibrator::ImpactHeavy() { VibroManager::Impact(ImpactFeedback::Heavy); }
void Vibrator::NotificationSuccess() { VibroManager::Notification(NotificationFeedback::Success); }
void Vibrator::NotificationWarning() { VibroManager::Notification(NotificationFeedback::Warning); }
void Vibrator::NotificationError() { VibroManager::Notification(NotificationFeedback::Error); }

}  // namespace Tremolux
