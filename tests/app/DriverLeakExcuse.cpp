// The store screenshot tests draw through Mesa's software driver, which keeps a little of what its
// context took (and its code generator's frames) until the process ends. Only allocations made inside
// the driver are excused; options given in LSAN_OPTIONS still win.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\n";
}
