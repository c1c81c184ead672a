/*
 * Takes a pending Java exception off the JNI environment and turns it into text for the log. Threw
 * calls TakeJavaException, which clears the exception and then has Describe call its toString;
 * each JavaExceptionWarning logs only its first.
 */
#include "engine/platform/android/JavaException.h"

#include "engine/core/Log.h"
#include "engine/platform/android/LocalRef.h"

namespace engine {
namespace {

// Must not be empty, since Threw reads empty text as no exception pending.
constexpr const char* kUndescribed = "an exception that could not be described";

std::string Describe(JNIEnv* env, jthrowable thrown) {
  LocalRef<jclass> type(env, env->GetObjectClass(thrown));
  jmethodID toString = env->GetMethodID(type.Get(), "toString", "()Ljava/lang/String;");
  if (!toString) {
    env->ExceptionClear();
    return kUndescribed;
  }
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
  if (env->ExceptionCheck() || !text) {
    env->ExceptionClear();
    return kUndescribed;
  }
  const char* chars = env->GetStringUTFChars(text.Get(), nullptr);
  if (!chars) {
    env->ExceptionClear();
    return kUndescribed;
  }
  std::string description(chars);
  env->ReleaseStringUTFChars(text.Get(), chars);
  return description;
}

}  // namespace

std::string TakeJavaException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  // Cleared before Describe runs, since its method calls are not allowed while an exception is
  // pending; the local reference keeps the object alive.
  env->ExceptionClear();
  return thrown ? Describe(env, thrown.Get()) : kUndescribed;
}

bool JavaExceptionWarning::Threw(JNIEnv* env, const std::string& what) {
  const std::string exception = TakeJavaException(env);
  if (exception.empty()) return false;
  if (!m_warned) {
    m_warned = true;
    Log::Warning(m_subject + ": " + what + " failed (" + exception + "); " + m_consequence);
  }
  return true;
}

}  // namespace engine
