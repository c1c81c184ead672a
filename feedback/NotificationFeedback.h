#pragma once

namespace Tremolux {

// The values match the iOS notification types.
enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };

}  // namespace Tremolux
