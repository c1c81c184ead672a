/*
 * Passes the phone and the package that a test describes to the Java class Screen, and brings back
 * the calls it recorded. Each method finds the class, looks up a static method by its signature,
 * converts the C++ values to Java ones and calls it. A Java exception becomes a C++ one through
 * ThrowIfPending, so a failed set-up stops the test. The JVM must be running before any of them is
 * called.
 */
#include "tests/engine/platform/android/StandInPhone.h"

#include "engine/platform/android/LocalRef.h"
#include "tests/engine/platform/android/TestJvm.h"

namespace engine::test {
namespace {

constexpr const char* kScreen = "poppuzzle/test/Screen";

// A null text stays a null Java string, which is how "nothing refuses" is passed on.
LocalRef<jstring> JavaText(JNIEnv* env, const char* text) { return {env, text ? env->NewStringUTF(text) : nullptr}; }

}  // namespace

void StandInPhone::Play(const Phone& phone) {
  TestJvm& jvm = TestJvm::Get();
  JNIEnv* env = jvm.Env();
  LocalRef<jclass> screen(env, jvm.FindClass(kScreen));
  // The signature reads int, boolean, int array, String, returning void. A mismatch with the Java
  // method leaves an exception pending, which the next line turns into a throw.
  const jmethodID set = env->GetStaticMethodID(screen.Get(), "set", "(IZ[ILjava/lang/String;)V");
  jvm.ThrowIfPending("Screen.set");
  // A null array stands for a screen without a cutout, unlike an array of four zeros.
  LocalRef<jintArray> sides(env, phone.cutout ? env->NewIntArray(4) : nullptr);
  if (phone.cutout) env->SetIntArrayRegion(sides.Get(), 0, 4, phone.cutout->data());
  LocalRef<jstring> refuse = JavaText(env, phone.refuse);
  env->CallStaticVoidMethod(screen.Get(), set, static_cast<jint>(phone.sdk), phone.attached ? JNI_TRUE : JNI_FALSE,
                            sides.Get(), refuse.Get());
  jvm.ThrowIfPending("Screen.set()");
}

void StandInPhone::Pack(const std::vector<std::string>& files, const char* refusedFolder) {
  TestJvm& jvm = TestJvm::Get();
  JNIEnv* env = jvm.Env();
  LocalRef<jclass> screen(env, jvm.FindClass(kScreen));
  const jmethodID pack = env->GetStaticMethodID(screen.Get(), "pack", "([Ljava/lang/String;Ljava/lang/String;)V");
  jvm.ThrowIfPending("Screen.pack");
  LocalRef<jclass> stringType(env, jvm.FindClass("java/lang/String"));
  LocalRef<jobjectArray> paths(env, env->NewObjectArray(static_cast<jsize>(files.size()), stringType.Get(), nullptr));
  for (size_t i = 0; i < files.size(); ++i) {
    // Made anew inside the loop, so the wrapper for one path does not outlive its round.
    LocalRef<jstring> path = JavaText(env, files[i].c_str());
    env->SetObjectArrayElement(paths.Get(), static_cast<jsize>(i), path.Get());
  }
  LocalRef<jstring> refused = JavaText(env, refusedFolder);
  env->CallStaticVoidMethod(screen.Get(), pack, paths.Get(), refused.Get());
  jvm.ThrowIfPending("Screen.pack()");
}

std::vector<std::string> StandInPhone::TakeCalls() {
  TestJvm& jvm = TestJvm::Get();
  JNIEnv* env = jvm.Env();
  LocalRef<jclass> screen(env, jvm.FindClass(kScreen));
  const jmethodID take = env->GetStaticMethodID(screen.Get(), "take", "()[Ljava/lang/String;");
  LocalRef<jobjectArray> taken(env, static_cast<jobjectArray>(env->CallStaticObjectMethod(screen.Get(), take)));
  // Has to come before the array is used, since a call that threw has no valid result.
  jvm.ThrowIfPending("Screen.take()");
  std::vector<std::string> out;
  for (jsize i = 0; i < env->GetArrayLength(taken.Get()); ++i) {
    LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(taken.Get(), i)));
    // These characters belong to the JVM, so they are copied into the vector before being
    // released.
    const char* chars = env->GetStringUTFChars(text.Get(), nullptr);
    out.emplace_back(chars);
    env->ReleaseStringUTFChars(text.Get(), chars);
  }
  return out;
}

}  // namespace engine::test
