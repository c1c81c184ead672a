#pragma once
#include <jni.h>

#include <string>
#include <utility>

namespace engine {

// Clears the pending Java exception, if any, and describes it ("java.lang.SecurityException: ...").
// Empty when none was pending.
std::string TakeJavaException(JNIEnv* env);

// The Java exceptions of one piece of platform code: each is taken, the first is logged as a warning
// ("<subject>: <what> failed (<exception>); <consequence>") and the rest only cleared, since a
// device that refuses once refuses on every frame.
class JavaExceptionWarning {
 public:
  JavaExceptionWarning(std::string subject, std::string consequence)
      : m_subject(std::move(subject)), m_consequence(std::move(consequence)) {}

  // True when an exception was pending.
  bool Threw(JNIEnv* env, const std::string& what);

 private:
  std::string m_subject;
  std::string m_consequence;
  bool m_warned = false;
};

}  // namespace engine
