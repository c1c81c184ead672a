/*
 * Keeps the state that was asked for apart from the state in force, which also needs a supporting
 * platform. Feedback requests test only the latter.
 */
#include "feedback/VibroManager.h"

namespace Tremolux {

bool VibroManager::isActive = false;
std::optional<bool> VibroManager::requestedState;
std::unique_ptr<IHapticsPlatform> VibroManager::platform;

void VibroManager::ChangeState(bool state) {
  // Remembered even without support, so that SetPlatform can apply it later.
  requestedState = state;
  isActive = state && IsSupport();
}

bool VibroManager::HasChosenState() { return requestedState.has_value(); }

bool VibroManager::IsActive() { return isActive; }

bool VibroManager::IsSupport() { return platform && platform->IsSupport(); }

void VibroManager::Selection() {
  // No null check is needed: isActive is true only while a platform is installed.
  if (isActive) platform->Selection();
}

void VibroManager::Impact(ImpactFeedback feedback) {
  if (isActive) platform->Impact(feedback);
}

void VibroManager::Notification(NotificationFeedback feedback) {
  if (isActive) platform->Notification(feedback);
}

void VibroManager::SetPlatform(std::unique_ptr<IHapticsPlatform> newPlatform) {
  // Stays false after the swap if no state was ever requested.
  isActive = false;
  platform = std::move(newPlatform);
  if (requestedState) ChangeState(*requestedState);
}

void VibroManager::Reset() {
  platform.reset();
  requestedState.reset();
  isActive = false;
}

IHapticsPlatform* VibroManager::Platform() { return platform.get(); }

}  // namespace Tremolux
