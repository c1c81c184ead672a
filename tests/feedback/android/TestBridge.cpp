/*
 * Stands in for the app's activity and class lookup, so that a test can leave out the activity or
 * replace single Java classes.
 */
#include "tests/feedback/android/TestBridge.h"

#include "tests/feedback/android/JavaPlatform.h"

namespace Tremolux::Testing {

TestBridge::TestBridge(std::string activityClass, std::map<std::string, std::string> renames)
    : m_activityClass(std::move(activityClass)), m_renames(std::move(renames)) {}

JNIEnv* TestBridge::Env() { return JavaPlatform::Get().Env(); }

jobject TestBridge::Activity() {
  return m_activityClass.empty() ? nullptr : JavaPlatform::Get().NewObject(m_activityClass.c_str());
}

// Names without an entry are looked up unchanged. A missing class gives null and leaves the Java
// exception pending for the caller.
jclass TestBridge::FindClass(JNIEnv* env, const char* name) {
  auto renamed = m_renames.find(name);
  return env->FindClass(renamed == m_renames.end() ? name : renamed->second.c_str());
}

}  // namespace Tremolux::Testing
