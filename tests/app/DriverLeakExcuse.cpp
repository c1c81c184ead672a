// The store screenshot tests draw through Mesa's software driver, which keeps a little of what its
// context took (and its code generator's frames) until the process ends. Only allocations made inside
// the driver are excused; options given in LSAN_OPTIONS still win.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\n";
}

// The leak check follows the thread-local blocks handed out through __tls_get_addr. Loaded in the
// process, the driver's blocks can make it scan a range that is not memory and crash at exit, on
// one build and not the next as the program's layout moves. The blocks are left to the thread's own
// ranges; options given in ASAN_OPTIONS still win.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
