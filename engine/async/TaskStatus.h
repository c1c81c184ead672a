#pragma once

namespace engine {

// Running until the body returns (Succeeded), throws (Faulted) or a cancelled wait ends it (Cancelled).
enum class TaskStatus { Running, Succeeded, Cancelled, Faulted };

const char* TaskStatusName(TaskStatus status);

}  // namespace engine
