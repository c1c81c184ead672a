/*
 * Answers the bridge's questions from the test JVM, with two points where a test can interfere:
 * the activity's class and the names of looked-up classes.
 */
#include "tests/engine/platform/android/TestBridge.h"

#include "tests/engine/platform/android/TestJvm.h"

namespace engine::test {

TestBridge::TestBridge(std::string activityClass, std::map<std::string, std::string> renames)
    : m_activityClass(std::move(activityClass)), m_renames(std::move(renames)) {}

JNIEnv* TestBridge::Env() { return TestJvm::Get().Env(); }

jobject TestBridge::Activity() {
  return m_activityClass.empty() ? nullptr : TestJvm::Get().NewObject(m_activityClass.c_str());
}

jclass TestBridge::FindClass(JNIEnv* env, const char* name) {
  // Names without an entry pass through unchanged.
  auto renamed = m_renames.find(name);
  return env->FindClass(renamed == m_renames.end() ? name : renamed->second.c_str());
}

}  // namespace engine::test
