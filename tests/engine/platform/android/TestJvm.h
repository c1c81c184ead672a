#pragma once
#include <jni.h>

#include <string>

namespace engine::test {

// The test program's one JVM (a process can create only one), running the Java stand-ins of the
// Android classes (compiled into POP_TEST_CLASS_PATH) with -Xcheck:jni. Started before the first
// test and stopped after the last by a GoogleTest environment.
class TestJvm {
 public:
  static TestJvm& Get();

  void Start();
  void Stop();
  JNIEnv* Env() const { return m_env; }

  // Everything the JVM printed since the last take (-Xcheck:jni reports misuse there).
  std::string TakeOutput();
  jobject NewObject(const char* className);  // a local reference; throws when the class is not there
  jclass FindClass(const char* className);   // a local reference; throws when the class is not there
  // Throws, describing the Java exception, when one is pending after a set-up step.
  void ThrowIfPending(const char* what);

 private:
  JavaVM* m_vm = nullptr;
  JNIEnv* m_env = nullptr;
};

}  // namespace engine::test
