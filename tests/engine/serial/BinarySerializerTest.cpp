/*
 * Pins down the binary save format and the way it fails. Serialize wraps an object's payload in a
 * header with its type name and ends with a checksum; Deserialize undoes this, returns nothing for
 * an object of another type and throws a SerialError whose kind tells what is wrong. The tests
 * damage good bytes in known places, wrap bad payloads under a correct checksum, and repeat the
 * main cases through files. KindOf and ErrorOf turn the thrown errors into values that can be
 * compared.
 */
#include "engine/serial/BinarySerializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>

#include "tests/engine/serial/ProgressSample.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using test::Progress;
using test::Sample;
using test::Tier;

// Shows what a serialisable type supplies: a type name, a const Write and a Read that takes the
// fields in the same order and widths. Its payload is 4 bytes.
struct Other {
  static constexpr std::string_view kSerialTypeName = "Other";
  std::int32_t value = 0;
  void Write(BinaryWriter& writer) const { writer.Write(value); }
  void Read(BinaryReader& reader) { reader.Read(value); }
};

// Reads one field more than it writes: a payload that does not read back.
struct Greedy {
  static constexpr std::string_view kSerialTypeName = "Greedy";
  void Write(BinaryWriter& writer) const { writer.Write(std::int32_t{1}); }
  // Needs 8 bytes where Write gave 4, so the second read runs off the end of the payload.
  void Read(BinaryReader& reader) {
    reader.Read<std::int32_t>();
    reader.Read<std::int32_t>();
  }
};

// Reads less than it writes.
struct Lazy {
  static constexpr std::string_view kSerialTypeName = "Lazy";
  void Write(BinaryWriter& writer) const { writer.Write(std::int64_t{1}); }
  // Takes 4 of the 8 bytes written. What remains has to be reported, since it means that writer
  // and reader disagree.
  void Read(BinaryReader& reader) { reader.Read<std::int32_t>(); }
};

// Runs the action and returns the SerialError it throws. Any other exception passes through and
// fails the test.
SerialError ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SerialError& error) {
    return error;
  }
  // Records the failure without leaving the function, which still has to return something. The Io
  // error below is just a filler, and the test has failed even if its kind happens to match.
  ADD_FAILURE() << "no SerialError";
  return SerialError(SerialErrorKind::Io, "none");
}

SerialErrorKind KindOf(const std::function<void()>& action) { return ErrorOf(action).Kind(); }

TEST(BinarySerializer, ObjectRoundTripsThroughBytes) {
  const Progress original = Sample();
  const std::optional<Progress> back = BinarySerializer::Deserialize<Progress>(BinarySerializer::Serialize(original));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, original);
  EXPECT_EQ(BinarySerializer::Deserialize<Progress>(BinarySerializer::Serialize(Progress{})), Progress{});
}

TEST(BinarySerializer, LayoutIsLittleEndianWithTheTypeName) {
  const Bytes bytes = BinarySerializer::Serialize(Other{0x01020304});
  // Eight fixed bytes, then the version (1) and the name length (5) in two bytes each, then the
  // payload length (4) in four. The name starts at offset 16, and the value follows with its
  // lowest byte first.
  const Bytes expectedStart = {0x89, 'E', 'O', 'B', 0x0D, 0x0A, 0x1A, 0x0A, 1, 0, 5, 0, 4, 0, 0, 0,
                               'O',  't', 'h', 'e', 'r',  4,    3,    2,    1};
  // The extra 4 bytes are the checksum at the end: 16 + 5 + 4 + 4 = 29 in all.
  ASSERT_EQ(bytes.size(), expectedStart.size() + 4);
  EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), bytes.begin()));
}

TEST(BinarySerializer, Crc32MatchesTheStandardCheckValue) {
  const std::string check = "123456789";
  // A round trip cannot catch a wrong algorithm, because writer and reader would agree on it. A
  // known value can.
  EXPECT_EQ(BinarySerializer::Crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())),
            0xCBF43926u);
}

TEST(BinarySerializer, EveryFlippedByteIsAnError) {
  const Bytes good = BinarySerializer::Serialize(Sample());
  for (size_t i = 0; i < good.size(); ++i) {
    Bytes bad = good;
    // XOR with a nonzero value changes the byte whatever it held, so no position is tested with
    // unchanged data.
    bad[i] ^= 0x5A;
    // Checks just the type of the error, because its kind depends on which part of the data the
    // byte belongs to.
    EXPECT_THROW(BinarySerializer::Deserialize<Progress>(bad), SerialError) << "byte " << i;
  }
}

TEST(BinarySerializer, EveryTruncationIsAnError) {
  const Bytes good = BinarySerializer::Serialize(Sample());
  // Starts at 0, so empty input counts as truncated too, and so does a cut inside the first eight
  // bytes. The full length is left out because it is valid.
  for (size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(KindOf([&] { BinarySerializer::Deserialize<Progress>(cut); }), SerialErrorKind::Truncated)
        << "length " << length;
  }
}

struct DamageCase {
  const char* name;
  std::function<void(Bytes&)> damage;
  SerialErrorKind expected;
};

TEST(BinarySerializer, DamagedFilesReportWhatIsWrong) {
  // Several cases break more than one rule and so fix the order of the checks. The text is shorter
  // than a header, yet reports bad magic, so the opening bytes are compared before the length. A
  // changed version also spoils the checksum, yet the version is named. Offset 15 is the top byte
  // of the payload length, and setting it to 0xFF claims over 4 billion bytes.
  const DamageCase cases[] = {
      {"wrong magic", [](Bytes& b) { b[1] = 'X'; }, SerialErrorKind::BadMagic},
      {"text file", [](Bytes& b) { b.assign({'{', '"', 'a', '"', ':', '1', '}'}); }, SerialErrorKind::BadMagic},
      {"newer version", [](Bytes& b) { b[8] = 2; }, SerialErrorKind::UnknownVersion},
      {"version zero", [](Bytes& b) { b[8] = 0; }, SerialErrorKind::UnknownVersion},
      {"cut in the header", [](Bytes& b) { b.resize(12); }, SerialErrorKind::Truncated},
      {"cut in the payload", [](Bytes& b) { b.resize(b.size() / 2); }, SerialErrorKind::Truncated},
      {"checksum missing", [](Bytes& b) { b.erase(b.end() - 4, b.end()); }, SerialErrorKind::Truncated},
      {"huge payload length", [](Bytes& b) { b[15] = 0xFF; }, SerialErrorKind::Truncated},
      {"byte appended", [](Bytes& b) { b.push_back(0); }, SerialErrorKind::BadHeader},
      {"payload byte changed", [](Bytes& b) { b[b.size() - 10] ^= 1; }, SerialErrorKind::ChecksumMismatch},
      {"type name changed", [](Bytes& b) { b[16] = 'p'; }, SerialErrorKind::ChecksumMismatch},
      {"checksum changed", [](Bytes& b) { b.back() ^= 0x80; }, SerialErrorKind::ChecksumMismatch},
  };
  for (const DamageCase& c : cases) {
    // Starts again from good bytes, so each case carries just its own damage.
    Bytes bytes = BinarySerializer::Serialize(Sample());
    c.damage(bytes);
    EXPECT_EQ(KindOf([&] { BinarySerializer::Deserialize<Progress>(bytes); }), c.expected) << c.name;
  }
}

TEST(BinarySerializer, ObjectOfAnotherTypeIsAbsentNotAnError) {
  // The type name decides this before the payload is read. It is trusted only after the checksum
  // matches, which is why a damaged name is an error and a different one is not.
  EXPECT_FALSE(BinarySerializer::Deserialize<Progress>(BinarySerializer::Serialize(Other{7})).has_value());
  EXPECT_FALSE(BinarySerializer::Deserialize<Other>(BinarySerializer::Serialize(Sample())).has_value());
}

// These payloads carry a good checksum: only the reader's own checks stand between them and a crash.
TEST(BinarySerializer, PayloadThatDoesNotReadBackIsAnError) {
  const auto payloadOf = [](std::string_view type, const Bytes& payload) {
    // Adds a valid header and checksum round any bytes, so the payload gets as far as the type's
    // Read.
    return BinarySerializer::Wrap(type, payload);
  };
  // Follows the field order of Progress up to its name. The literal's type sets the width written:
  // 0.f takes 4 bytes and 0.0 takes 8.
  BinaryWriter hugeCount;
  hugeCount.Write(std::int32_t{1});
  hugeCount.Write(std::int64_t{0});
  hugeCount.Write(0.f);
  hugeCount.Write(0.0);
  hugeCount.Write(true);
  hugeCount.Write(Tier::Gold);
  // Claims almost 4 GB of text with no bytes behind it. The count has to be compared with what is
  // left before memory is set aside for it.
  hugeCount.Write(std::uint32_t{0xFFFFFFF0});  // the name's length
  // The number fields before the bool take 4 + 8 + 4 + 8 = 24 bytes, so the 2 lands on the bool,
  // where just 0 and 1 are valid.
  const Bytes badBool = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};

  const std::pair<const char*, std::function<void()>> cases[] = {
      {"reads past its end", [] { BinarySerializer::Deserialize<Greedy>(BinarySerializer::Serialize(Greedy{})); }},
      {"bytes left unread", [] { BinarySerializer::Deserialize<Lazy>(BinarySerializer::Serialize(Lazy{})); }},
      {"count beyond the bytes left",
       [&] { BinarySerializer::Deserialize<Progress>(payloadOf("Progress", hugeCount.Bytes())); }},
      {"bool that is 2", [&] { BinarySerializer::Deserialize<Progress>(payloadOf("Progress", badBool)); }},
  };
  for (const auto& [name, action] : cases) EXPECT_EQ(KindOf(action), SerialErrorKind::BadPayload) << name;
}

TEST(BinarySerializer, TypeNamesMustFitTheHeader) {
  EXPECT_EQ(KindOf([] { BinarySerializer::Wrap("", {}); }), SerialErrorKind::BadHeader);
  // One character over the limit, the smallest length that must be refused.
  EXPECT_EQ(KindOf([] { BinarySerializer::Wrap(std::string(BinarySerializer::kMaxTypeName + 1, 'x'), {}); }),
            SerialErrorKind::BadHeader);
}

class BinaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() /
              ("pop-serial-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, so checks for missing
    // files start from an empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(BinaryFileTest, FileRoundTripReplacesTheOldFileWithoutLeftovers) {
  const fs::path path = folder_ / "save.vantorel";
  Progress big = Sample();
  // Makes the first file over 100,000 bytes. If the second write did not replace it completely,
  // the size check below would find the old tail.
  big.tags.assign(1000, std::string(100, 'y'));
  BinarySerializer::WriteFile(path, big);
  const Progress small = Sample();
  BinarySerializer::WriteFile(path, small);

  EXPECT_EQ(fs::file_size(path), BinarySerializer::Serialize(small).size());
  // The += appends to a copy of the path without a separator, giving the neighbouring name that
  // ends in .tmp. No such file may remain after a successful write.
  EXPECT_FALSE(fs::exists(fs::path(path) += ".tmp"));
  EXPECT_EQ(BinarySerializer::ReadFile<Progress>(path), small);
  EXPECT_FALSE(BinarySerializer::ReadFile<Other>(path).has_value());
}

TEST_F(BinaryFileTest, FileProblemsAreErrorsNamingThePath) {
  const fs::path missing = folder_ / "missing.vantorel";
  const fs::path truncated = folder_ / "cut.vantorel";
  const Bytes bytes = BinarySerializer::Serialize(Sample());
  // The header takes 16 bytes and the name Progress 8, so 30 bytes cut the file 6 bytes into its
  // payload.
  std::ofstream(truncated, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 30);
  const std::pair<fs::path, SerialErrorKind> cases[] = {{missing, SerialErrorKind::Io},
                                                        {truncated, SerialErrorKind::Truncated}};
  for (const auto& [path, kind] : cases) {
    const SerialError error = ErrorOf([&] { BinarySerializer::ReadFile<Progress>(path); });
    EXPECT_EQ(error.Kind(), kind) << path;
    // Format errors must name the file as well, although bytes in memory have no path to report.
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }

  const fs::path noFolder = folder_ / "absent" / "x.vantorel";
  EXPECT_EQ(KindOf([&] { BinarySerializer::WriteFile(noFolder, Sample()); }), SerialErrorKind::Io);
  // A failed write must not create the missing folder as a side effect.
  EXPECT_FALSE(fs::exists(noFolder.parent_path()));
}

}  // namespace
}  // namespace engine
