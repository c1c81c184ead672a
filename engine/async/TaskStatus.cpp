/*
 * Maps each TaskStatus to a fixed lowercase word; a value outside the four enumerators gives
 * "unknown".
 */
#include "engine/async/TaskStatus.h"

namespace engine {

const char* TaskStatusName(TaskStatus status) {
  switch (status) {
    case TaskStatus::Running: return "running";
    case TaskStatus::Succeeded: return "succeeded";
    case TaskStatus::Cancelled: return "cancelled";
    case TaskStatus::Faulted: return "faulted";
  }
  return "unknown";
}

}  // namespace engine
