#pragma once
#include <string>
#include <typeindex>

namespace engine::di {

// The readable (demangled) name of a type, for error messages.
std::string TypeName(std::type_index type);

}  // namespace engine::di
