#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace Tremolux::Testing {

// The test program's one JVM (a process can create only one), running the Java stand-ins of the
// Android classes with -Xcheck:jni. Started and stopped by JavaPlatformEnvironment.
class JavaPlatform {
 public:
  static JavaPlatform& Get();

  void Start();
  void Stop();
  JNIEnv* Env() const { return m_env; }

  // Clears the recorded calls and sets every stand-in back to a phone with a vibrator at `sdk`.
  void Reset(int sdk);
  void SetSdk(int sdk);
  // One of the switches of poppuzzle.test.Calls: serviceAvailable, hasVibrator, hasAmplitudeControl,
  // refuseVibrate.
  void SetSwitch(const char* name, bool value);
  // The calls that reached the stand-ins since the last take, oldest first.
  std::vector<std::string> TakeCalls();
  // Everything the JVM printed since the last take (-Xcheck:jni reports misuse there).
  std::string TakeJvmOutput();

  jobject NewObject(const char* className);  // a local reference

 private:
  jclass CallsClass();

  JavaVM* m_vm = nullptr;
  JNIEnv* m_env = nullptr;
};

}  // namespace Tremolux::Testing
