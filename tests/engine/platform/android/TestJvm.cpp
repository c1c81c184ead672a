/*
 * Runs one JVM inside the test program and catches what it prints. A global GoogleTest environment
 * calls Start before the tests and Stop after them; between the two, the fixtures and helpers
 * share one JNIEnv. The JVM's printing goes through a hook into a single string, which TakeOutput
 * hands over and empties.
 */
#include "tests/engine/platform/android/TestJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/platform/android/LocalRef.h"

namespace engine::test {
namespace {

// Function-local, so the string exists by the time the hook first writes; the hook's signature has
// no room for a context pointer.
std::string& JvmOutput() {
  static std::string output;
  return output;
}

// Keeps up to 2047 characters of a single print, while the return value is the full formatted
// length.
jint JNICALL CollectJvmOutput(FILE*, const char* format, va_list args) {
  char buffer[2048];
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (written > 0) JvmOutput() += buffer;
  return written;
}

}  // namespace

TestJvm& TestJvm::Get() {
  static TestJvm jvm;
  return jvm;
}

void TestJvm::Start() {
  // Must live until the JVM is created, because the first option points into this string.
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
  // An option the JVM does not know makes the start fail instead of being skipped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&m_vm, &env, &args) != JNI_OK) throw std::runtime_error("the test JVM did not start");
  m_env = static_cast<JNIEnv*>(env);
}

void TestJvm::Stop() {
  if (m_vm) m_vm->DestroyJavaVM();
  m_vm = nullptr;
  m_env = nullptr;
}

std::string TestJvm::TakeOutput() { return std::exchange(JvmOutput(), std::string()); }

void TestJvm::ThrowIfPending(const char* what) {
  if (!m_env->ExceptionCheck()) return;
  // Describing comes first because clearing discards the exception; clearing comes before the
  // throw because few JNI calls are allowed while one is pending.
  m_env->ExceptionDescribe();
  m_env->ExceptionClear();
  throw std::runtime_error(std::string("JNI test set-up failed: ") + what);
}

jclass TestJvm::FindClass(const char* className) {
  jclass type = m_env->FindClass(className);
  ThrowIfPending(className);
  return type;
}

jobject TestJvm::NewObject(const char* className) {
  LocalRef<jclass> type(m_env, FindClass(className));
  jmethodID constructor = m_env->GetMethodID(type.Get(), "<init>", "()V");
  ThrowIfPending("constructor");
  jobject object = m_env->NewObject(type.Get(), constructor);
  ThrowIfPending("new object");
  return object;
}

namespace {

class TestJvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { TestJvm::Get().Start(); }
  void TearDown() override { TestJvm::Get().Stop(); }
};

// Registered during static initialization, hence before the tests run. GoogleTest takes ownership
// of the environment, so nothing deletes it here.
[[maybe_unused]] ::testing::Environment* const kTestJvm = ::testing::AddGlobalTestEnvironment(new TestJvmEnvironment);

}  // namespace

}  // namespace engine::test
