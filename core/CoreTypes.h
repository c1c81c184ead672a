#pragma once

namespace Vantorel::Core {

// Registers the authored type names of the core library's data assets.
void RegisterCoreTypes();

}  // namespace Vantorel::Core
