#pragma once
#include <map>
#include <string>

#include "engine/platform/android/IAndroidBridge.h"

namespace engine::test {

// The bridge over the test JVM. It can hand out an activity of any class (or none), and resolve a
// framework class under another name to play a device where that class is missing or different.
class TestBridge final : public IAndroidBridge {
 public:
  static constexpr const char* kActivity = "poppuzzle/test/TestActivity";
  static constexpr const char* kMissingClass = "poppuzzle/test/NoSuchClass";

  explicit TestBridge(std::string activityClass = kActivity, std::map<std::string, std::string> renames = {});

  JNIEnv* Env() override;
  jobject Activity() override;
  jclass FindClass(JNIEnv* env, const char* name) override;

 private:
  std::string m_activityClass;  // empty: there is no activity
  std::map<std::string, std::string> m_renames;
};

}  // namespace engine::test
