#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& soname, std::string& error) {
  // Local: its symbols must not stand in for the game's own or another library's.
  void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = soname + " could not be loaded (" + (reason ? reason : "no reason given") + ")";
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(soname, handle));
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace engine
