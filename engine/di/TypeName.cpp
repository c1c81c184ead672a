/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

std::string TypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                       &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace engine::di
