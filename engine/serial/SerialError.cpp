/*
 * Pairs a message with a kind that callers can branch on, and gives each kind a short name for
 * display.
 */
#include "engine/serial/SerialError.h"

namespace engine {

SerialError::SerialError(SerialErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

const char* SerialError::KindName(SerialErrorKind kind) {
  switch (kind) {
    case SerialErrorKind::Io: return "io";
    case SerialErrorKind::Truncated: return "truncated";
    case SerialErrorKind::BadMagic: return "bad magic";
    case SerialErrorKind::UnknownVersion: return "unknown version";
    case SerialErrorKind::BadHeader: return "bad header";
    case SerialErrorKind::ChecksumMismatch: return "checksum mismatch";
    case SerialErrorKind::BadPayload: return "bad payload";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

}  // namespace engine
