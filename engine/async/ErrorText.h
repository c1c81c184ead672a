#pragma once
#include <exception>
#include <string>

namespace engine {

// The message of a caught exception, for the log.
std::string ErrorText(std::exception_ptr error);

}  // namespace engine
