#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace Tremolux::Testing {

// The haptics' view of the test JVM (engine::test::TestJvm): the switches and the call record of
// the Android stand-ins in poppuzzle.test.Calls.
class JavaPlatform {
 public:
  static JavaPlatform& Get();

  JNIEnv* Env() const;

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
};

}  // namespace Tremolux::Testing
