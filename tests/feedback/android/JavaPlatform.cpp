#include "tests/feedback/android/JavaPlatform.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

#include "feedback/android/LocalRef.h"

namespace Tremolux::Testing {
namespace {

std::string& JvmOutput() {
  static std::string output;
  return output;
}

jint JNICALL CollectJvmOutput(FILE*, const char* format, va_list args) {
  char buffer[2048];
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (written > 0) JvmOutput() += buffer;
  return written;
}

void ThrowIfPending(JNIEnv* env, const char* what) {
  if (!env->ExceptionCheck()) return;
  env->ExceptionDescribe();
  env->ExceptionClear();
  throw std::runtime_error(std::string("JNI test set-up failed: ") + what);
}

}  // namespace

JavaPlatform& JavaPlatform::Get() {
  static JavaPlatform platform;
  return platform;
}

void JavaPlatform::Start() {
  std::string classPath = std::string("-Djava.class.path=") + POP_TEST_CLASS_PATH;
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CollectJvmOutput)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&m_vm, &env, &args) != JNI_OK) throw std::runtime_error("the test JVM did not start");
  m_env = static_cast<JNIEnv*>(env);
}

void JavaPlatform::Stop() {
  if (m_vm) m_vm->DestroyJavaVM();
  m_vm = nullptr;
  m_env = nullptr;
}

jclass JavaPlatform::CallsClass() {
  jclass calls = m_env->FindClass("poppuzzle/test/Calls");
  ThrowIfPending(m_env, "poppuzzle/test/Calls");
  return calls;
}

void JavaPlatform::Reset(int sdk) {
  LocalRef<jclass> calls(m_env, CallsClass());
  jmethodID reset = m_env->GetStaticMethodID(calls.Get(), "reset", "(I)V");
  ThrowIfPending(m_env, "Calls.reset");
  m_env->CallStaticVoidMethod(calls.Get(), reset, static_cast<jint>(sdk));
  ThrowIfPending(m_env, "Calls.reset()");
}

void JavaPlatform::SetSdk(int sdk) {
  LocalRef<jclass> version(m_env, m_env->FindClass("android/os/Build$VERSION"));
  ThrowIfPending(m_env, "android/os/Build$VERSION");
  jfieldID field = m_env->GetStaticFieldID(version.Get(), "SDK_INT", "I");
  ThrowIfPending(m_env, "SDK_INT");
  m_env->SetStaticIntField(version.Get(), field, static_cast<jint>(sdk));
}

void JavaPlatform::SetSwitch(const char* name, bool value) {
  LocalRef<jclass> calls(m_env, CallsClass());
  jfieldID field = m_env->GetStaticFieldID(calls.Get(), name, "Z");
  ThrowIfPending(m_env, name);
  m_env->SetStaticBooleanField(calls.Get(), field, value ? JNI_TRUE : JNI_FALSE);
}

std::vector<std::string> JavaPlatform::TakeCalls() {
  LocalRef<jclass> calls(m_env, CallsClass());
  jmethodID take = m_env->GetStaticMethodID(calls.Get(), "take", "()[Ljava/lang/String;");
  ThrowIfPending(m_env, "Calls.take");
  LocalRef<jobjectArray> taken(m_env, static_cast<jobjectArray>(m_env->CallStaticObjectMethod(calls.Get(), take)));
  ThrowIfPending(m_env, "Calls.take()");
  std::vector<std::string> out;
  const jsize count = m_env->GetArrayLength(taken.Get());
  for (jsize i = 0; i < count; ++i) {
    LocalRef<jstring> text(m_env, static_cast<jstring>(m_env->GetObjectArrayElement(taken.Get(), i)));
    const char* chars = m_env->GetStringUTFChars(text.Get(), nullptr);
    out.emplace_back(chars);
    m_env->ReleaseStringUTFChars(text.Get(), chars);
  }
  return out;
}

std::string JavaPlatform::TakeJvmOutput() { return std::exchange(JvmOutput(), std::string()); }

jobject JavaPlatform::NewObject(const char* className) {
  LocalRef<jclass> type(m_env, m_env->FindClass(className));
  ThrowIfPending(m_env, className);
  jmethodID constructor = m_env->GetMethodID(type.Get(), "<init>", "()V");
  ThrowIfPending(m_env, "constructor");
  jobject object = m_env->NewObject(type.Get(), constructor);
  ThrowIfPending(m_env, "new object");
  return object;
}

namespace {

class JavaPlatformEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { JavaPlatform::Get().Start(); }
  void TearDown() override { JavaPlatform::Get().Stop(); }
};

[[maybe_unused]] ::testing::Environment* const kJavaPlatform =
    ::testing::AddGlobalTestEnvironment(new JavaPlatformEnvironment);

}  // namespace

}  // namespace Tremolux::Testing
