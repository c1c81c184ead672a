#include "tests/feedback/android/JavaPlatform.h"

#include "engine/platform/android/LocalRef.h"
#include "tests/engine/platform/android/TestJvm.h"

namespace Tremolux::Testing {
namespace {

using engine::LocalRef;
using engine::test::TestJvm;

}  // namespace

JavaPlatform& JavaPlatform::Get() {
  static JavaPlatform platform;
  return platform;
}

JNIEnv* JavaPlatform::Env() const { return TestJvm::Get().Env(); }

// Returns a new local reference, which callers wrap in LocalRef so that it is released.
jclass JavaPlatform::CallsClass() { return TestJvm::Get().FindClass("poppuzzle/test/Calls"); }

void JavaPlatform::Reset(int sdk) {
  JNIEnv* env = Env();
  LocalRef<jclass> calls(env, CallsClass());
  jmethodID reset = env->GetStaticMethodID(calls.Get(), "reset", "(I)V");
  // A failed lookup leaves a null id and a pending exception, and JNI forbids the call below in
  // that state. The second check catches what the Java method itself throws.
  TestJvm::Get().ThrowIfPending("Calls.reset");
  env->CallStaticVoidMethod(calls.Get(), reset, static_cast<jint>(sdk));
  TestJvm::Get().ThrowIfPending("Calls.reset()");
}

// Writes the static field directly, so unlike Reset it leaves the switches and the recorded calls
// alone.
void JavaPlatform::SetSdk(int sdk) {
  JNIEnv* env = Env();
  LocalRef<jclass> version(env, TestJvm::Get().FindClass("android/os/Build$VERSION"));
  jfieldID field = env->GetStaticFieldID(version.Get(), "SDK_INT", "I");
  TestJvm::Get().ThrowIfPending("SDK_INT");
  env->SetStaticIntField(version.Get(), field, static_cast<jint>(sdk));
}

void JavaPlatform::SetSwitch(const char* name, bool value) {
  JNIEnv* env = Env();
  LocalRef<jclass> calls(env, CallsClass());
  // The name must match a static boolean field exactly ("Z" is the JNI code for boolean); a
  // misspelt one raises an exception that the next line reports.
  jfieldID field = env->GetStaticFieldID(calls.Get(), name, "Z");
  TestJvm::Get().ThrowIfPending(name);
  env->SetStaticBooleanField(calls.Get(), field, value ? JNI_TRUE : JNI_FALSE);
}

std::vector<std::string> JavaPlatform::TakeCalls() {
  JNIEnv* env = Env();
  LocalRef<jclass> calls(env, CallsClass());
  jmethodID take = env->GetStaticMethodID(calls.Get(), "take", "()[Ljava/lang/String;");
  TestJvm::Get().ThrowIfPending("Calls.take");
  LocalRef<jobjectArray> taken(env, static_cast<jobjectArray>(env->CallStaticObjectMethod(calls.Get(), take)));
  TestJvm::Get().ThrowIfPending("Calls.take()");
  std::vector<std::string> out;
  const jsize count = env->GetArrayLength(taken.Get());
  for (jsize i = 0; i < count; ++i) {
    // Scoped to one round, so a long record does not pile up local references.
    LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(taken.Get(), i)));
    const char* chars = env->GetStringUTFChars(text.Get(), nullptr);
    // Copies the characters, because the pointer is invalid after the release below.
    out.emplace_back(chars);
    env->ReleaseStringUTFChars(text.Get(), chars);
  }
  return out;
}

std::string JavaPlatform::TakeJvmOutput() { return TestJvm::Get().TakeOutput(); }

jobject JavaPlatform::NewObject(const char* className) { return TestJvm::Get().NewObject(className); }

}  // namespace Tremolux::Testing
