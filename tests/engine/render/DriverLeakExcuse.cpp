// Mesa's software driver keeps a little of what a second context (here, the OpenGL ES one next to
// the core one) took until the process ends. Only allocations made inside the driver are excused;
// options given in LSAN_OPTIONS still win.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n";
}
