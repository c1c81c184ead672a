/*
 * Frames a payload as one checksummed block of bytes, opens such blocks again, and moves them to
 * and from disk. Wrap writes header, type name and payload through a BinaryWriter and closes with
 * a CRC over all of it; Unwrap tests the same layout front to back before it hands out the
 * payload. WriteBytesToFile fills a temporary file beside the target and renames it over the
 * target, while ReadBytesFromFile loads a whole file into memory. Problems found on the way leave
 * as SerialError with the kind that fits.
 */
#include "engine/serial/BinarySerializer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// Entry n is what the CRC register becomes after the byte n is shifted out bit by bit, low bit
// first, which is why the polynomial is in its reflected form. For n = 128 seven shifts leave 1
// and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

using FilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string ErrnoText() { return std::generic_category().message(errno); }

[[noreturn]] void Throw(SerialErrorKind kind, const std::string& message) { throw SerialError(kind, message); }

std::string Size(std::size_t bytes) { return std::to_string(bytes) + " bytes"; }

// Data reaches the disk before the rename makes it the file, so a crash never leaves a torn file.
bool FlushToDisk(std::FILE* file) {
  // The order matters: fsync sees only what the kernel holds, so the C library's buffer has to be
  // emptied first.
  if (std::fflush(file) != 0) return false;
#if __has_include(<unistd.h>)
  return fsync(fileno(file)) == 0;
#else
  return true;
#endif
}

void WriteTemp(const fs::path& temp, std::span<const std::uint8_t> bytes) {
  FilePtr file(std::fopen(temp.c_str(), "wb"), &std::fclose);
  if (!file) Throw(SerialErrorKind::Io, "cannot create " + temp.string() + ": " + ErrnoText());
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && FlushToDisk(file.get());
  // The text is taken before fclose, which may set errno itself and hide why the write failed.
  const std::string problem = ok ? std::string() : ErrnoText();
  // release() gives up ownership so the deleter does not close the file a second time. fclose
  // stands left of || so that it runs even after a failed write, and its own result counts because
  // buffered data can still fail at close.
  if (std::fclose(file.release()) != 0 || !ok)
    Throw(SerialErrorKind::Io, "cannot write " + temp.string() + ": " + (ok ? ErrnoText() : problem));
}

}  // namespace

// A 10-byte name with a 100-byte payload gives 16 + 10 + 100 + 4 = 130 bytes. Both length checks
// come before the casts below, which would otherwise cut the lengths down silently.
std::vector<std::uint8_t> BinarySerializer::Wrap(std::string_view typeName, std::span<const std::uint8_t> payload) {
  if (typeName.empty() || typeName.size() > kMaxTypeName)
    Throw(SerialErrorKind::BadHeader, "a type name must have 1 to " + std::to_string(kMaxTypeName) + " bytes, '" +
                                          std::string(typeName.substr(0, 64)) + "' has " + Size(typeName.size()));
  if (payload.size() > std::numeric_limits<std::uint32_t>::max())
    Throw(SerialErrorKind::BadPayload, "a payload of " + Size(payload.size()) + " does not fit 32 bits");
  BinaryWriter writer;
  writer.WriteBytes(kMagic);
  writer.Write(kFormatVersion);
  writer.Write(static_cast<std::uint16_t>(typeName.size()));
  writer.Write(static_cast<std::uint32_t>(payload.size()));
  writer.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(typeName.data()), typeName.size()));
  writer.WriteBytes(payload);
  // The checksum is computed from the bytes so far before Write appends it, so it never covers
  // itself.
  writer.Write(Crc32(writer.Bytes()));
  return writer.TakeBytes();
}

// The checks run from general to specific, and each one makes the reads after it valid, so their
// order also decides which kind a damaged file reports.
BinarySerializer::Envelope BinarySerializer::Unwrap(std::span<const std::uint8_t> bytes) {
  // Only the bytes present are compared, so a file cut off after 89 'E' 'O' passes here and is
  // reported as Truncated below, not as BadMagic. Empty input takes the same way.
  const std::size_t magicSeen = std::min(bytes.size(), kMagic.size());
  if (!std::equal(kMagic.begin(), kMagic.begin() + magicSeen, bytes.begin()))
    Throw(SerialErrorKind::BadMagic, "not an object file: the magic bytes are missing");
  if (bytes.size() < kHeaderSize + kChecksumSize)
    Throw(SerialErrorKind::Truncated, "truncated: " + Size(bytes.size()) + " is shorter than the header");
  // The reader starts behind the magic and covers 8 bytes: version, name length and payload
  // length, which must be read in the order Wrap wrote them.
  BinaryReader header(bytes.subspan(kMagic.size(), kHeaderSize - kMagic.size()));
  const auto version = header.Read<std::uint16_t>();
  // Tested before the lengths are used, since their meaning depends on the version.
  if (version != kFormatVersion)
    Throw(SerialErrorKind::UnknownVersion, "format version " + std::to_string(version) + " is not known (this build reads " +
                                               std::to_string(kFormatVersion) + ")");
  const std::size_t nameSize = header.Read<std::uint16_t>();
  const std::uint32_t payloadSize = header.Read<std::uint32_t>();
  // 64-bit so that a huge announced payload cannot wrap around on a 32-bit device.
  const std::uint64_t expected = std::uint64_t{kHeaderSize} + nameSize + payloadSize + kChecksumSize;
  if (bytes.size() < expected)
    Throw(SerialErrorKind::Truncated, "truncated: the header announces " + std::to_string(expected) + " bytes, found " +
                                          Size(bytes.size()));
  if (bytes.size() > expected)
    Throw(SerialErrorKind::BadHeader, Size(bytes.size() - static_cast<std::size_t>(expected)) + " after the end of the object");
  // The size now equals the announced one exactly, so the last four bytes are the checksum and the
  // rest is what it was computed over.
  const std::span<const std::uint8_t> body = bytes.first(bytes.size() - kChecksumSize);
  const auto stored = BinaryReader(bytes.last(kChecksumSize)).Read<std::uint32_t>();
  if (stored != Crc32(body)) Throw(SerialErrorKind::ChecksumMismatch, "checksum mismatch: the file was altered");
  // The 16-bit field can hold up to 65535, more than kMaxTypeName, so the limit Wrap enforces is
  // tested again here.
  if (nameSize == 0 || nameSize > kMaxTypeName)
    Throw(SerialErrorKind::BadHeader, "a type name of " + Size(nameSize) + " is not allowed");
  const std::span<const std::uint8_t> name = body.subspan(kHeaderSize, nameSize);
  // The name is copied, but the payload still points into the caller's bytes, which must outlive
  // the Envelope.
  return {std::string(name.begin(), name.end()), body.subspan(kHeaderSize + nameSize)};
}

// The temporary name is the full path plus ".tmp", so both files share a directory and the rename
// need not cross file systems.
void BinarySerializer::WriteBytesToFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const fs::path temp = fs::path(path) += ".tmp";
  std::error_code ec;
  try {
    WriteTemp(temp, bytes);
  } catch (const SerialError&) {
    // The error_code overload keeps a failed cleanup from throwing over the write error that is
    // passed on.
    fs::remove(temp, ec);
    throw;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    // Copied first because the remove below reuses ec.
    const std::string problem = ec.message();
    fs::remove(temp, ec);
    Throw(SerialErrorKind::Io, "cannot replace " + path.string() + ": " + problem);
  }
}

std::vector<std::uint8_t> BinarySerializer::ReadBytesFromFile(const fs::path& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) Throw(SerialErrorKind::Io, "cannot open " + path.string() + ": " + ErrnoText());
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[64 * 1024];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart. An
  // empty file is no error here and gives an empty vector.
  if (std::ferror(file.get())) Throw(SerialErrorKind::Io, "cannot read " + path.string() + ": " + ErrnoText());
  return bytes;
}

// Takes one byte per step through kCrcTable. Starting from all ones makes leading zero bytes
// change the result; with the final inversion, empty input gives 0.
std::uint32_t BinarySerializer::Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Deserialize comes here once the envelope has passed its checks, for a failed read as well as for
// leftover bytes. The kind is BadPayload whatever kind the inner error had.
void BinarySerializer::PayloadError(std::string_view typeName, const std::string& problem) {
  Throw(SerialErrorKind::BadPayload, "the payload of '" + std::string(typeName) + "' does not read back: " + problem);
}

}  // namespace engine
