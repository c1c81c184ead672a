#pragma once
#include <jni.h>

#include <string>

namespace engine {

// Clears the pending Java exception, if any, and describes it ("java.lang.SecurityException: ...").
// Empty when none was pending.
std::string TakeJavaException(JNIEnv* env);

}  // namespace engine
