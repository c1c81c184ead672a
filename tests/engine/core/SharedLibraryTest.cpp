/*
 * Loads the C maths library by its Linux file name and calls a function looked up in it, then
 * checks the texts reported for a library and a function that do not exist. One error string
 * serves all calls of a test, so it is read right after the call that filled it.
 */
#include "engine/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

void Stale() {}

TEST(SharedLibraryTest, AnInstalledLibraryOpensAndItsFunctionsRun) {
  std::string error;
  const auto library = SharedLibrary::Open("libm.so.6", error);
  ASSERT_TRUE(library) << error;
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(library->Find("cos", cosine, error)) << error;
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(library->Name(), "libm.so.6");
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedInTheReason) {
  std::string error;
  EXPECT_FALSE(SharedLibrary::Open("libpop-nothing-here.so.7", error));
  // The match stops at the bracket, which leaves the words inside it free.
  EXPECT_THAT(error, HasSubstr("libpop-nothing-here.so.7 could not be loaded ("));

  const auto library = SharedLibrary::Open("libm.so.6", error);
  ASSERT_TRUE(library) << error;
  void (*missing)() = &Stale;  // a failed look-up must not leave an old pointer behind
  EXPECT_FALSE(library->Find("pop_no_such_function", missing, error));
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(error, "libm.so.6 has no pop_no_such_function");
}

}  // namespace
}  // namespace engine::test
