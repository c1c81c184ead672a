/*
 * Turns a stored exception into text by rethrowing it and catching it by type.
 */
#include "engine/async/ErrorText.h"

namespace engine {

std::string ErrorText(std::exception_ptr error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
