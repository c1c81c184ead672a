#pragma once

namespace Vantorel::Core {

class AppManager;

// The start-up entry: the shell calls Init() once, before the first scene.
class InitHelper {
 public:
  // Loads the "AppManager" resource, initialises an in-memory copy (the shipped asset is never
  // changed) and returns it; the copy lives as long as the engine. Null, with an error in the log,
  // when the resource is missing or of another type.
  static AppManager* Init();
};

}  // namespace Vantorel::Core
