#include "engine/net/CurlLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

TEST(CurlLibraryTest, TheInstalledLibcurlLoadsOnceAndAnswers) {
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Get(error);
  ASSERT_TRUE(curl) << error;
  EXPECT_EQ(CurlLibrary::Get(error), curl);  // loaded once
  EXPECT_STREQ(curl->easy_strerror(CURLE_OK), "No error");
}

// The C library is everywhere, and has none of libcurl's functions.
TEST(CurlLibraryTest, ALibraryThatIsNotLibcurlIsRefusedByName) {
  std::string error;
  EXPECT_FALSE(CurlLibrary::Load("libc.so.6", error));
  EXPECT_EQ(error, "libc.so.6 has no curl_global_init");
  EXPECT_FALSE(CurlLibrary::Load("libcurl.so.0", error));
  EXPECT_THAT(error, HasSubstr("libcurl.so.0 could not be loaded"));
}

}  // namespace
}  // namespace engine::test
