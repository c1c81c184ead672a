// Sanitizer settings of the JNI test program, built in so that it behaves the same under ctest, under
// ./test.sh and when started by hand. Options given in ASAN_OPTIONS / LSAN_OPTIONS still win.

extern "C" {

// The JVM takes SIGSEGV for its own purposes (implicit null checks, safepoint polls) and must get
// every one of them.
__attribute__((visibility("default"), used)) const char* __asan_default_options() { return "handle_segv=0"; }

// The JVM keeps its own allocations (compiled code, method data) until the process ends; only those
// are excused from the leak check.
__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "suppressions=" POP_JVM_LEAK_SUPPRESSIONS ":print_suppressions=0";
}
}
