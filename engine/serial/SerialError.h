#pragma once
#include <stdexcept>
#include <string>

namespace engine {

enum class SerialErrorKind {
  Io,                // the file cannot be opened, read, written or renamed
  Truncated,         // fewer bytes than the header announces
  BadMagic,          // not an object file
  UnknownVersion,    // an object file of a format version this build does not read
  BadHeader,         // lengths that do not add up, bytes after the end, an unusable type name
  ChecksumMismatch,  // the bytes were changed after they were written
  BadPayload,        // the object's own bytes do not read back (overrun, leftovers, bad values)
};

// What the binary serializer throws for any input it cannot read or output it cannot write.
class SerialError : public std::runtime_error {
 public:
  SerialError(SerialErrorKind kind, const std::string& message);
  SerialErrorKind Kind() const { return kind_; }
  static const char* KindName(SerialErrorKind kind);

 private:
  SerialErrorKind kind_;
};

}  // namespace engine
