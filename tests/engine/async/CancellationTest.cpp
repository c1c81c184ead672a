/*
 * Checks how a CancellationTokenSource, its tokens and their callback registrations behave
 * together, including when callbacks change registrations or destroy the source during Cancel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST(CancellationTest, DefaultTokenIsNeverCancelled) {
  CancellationToken none;
  EXPECT_FALSE(none.CanBeCancelled());
  EXPECT_FALSE(none.IsCancellationRequested());
  bool called = false;
  // Registering on such a token is allowed and still returns a registration, but nothing can ever
  // run the callback.
  CancellationRegistration registration = none.Register([&] { called = true; });
  EXPECT_FALSE(called);
}

TEST(CancellationTest, CallbacksRunOnceInOrderAndSkipThoseRemovedMeanwhile) {
  CancellationTokenSource source;
  std::vector<std::string> calls;
  // Optional, so that the first callback can destroy the registration while Cancel is running.
  // Destroying a registration removes its callback, just as Reset does.
  std::optional<CancellationRegistration> second;
  CancellationRegistration first = source.Token().Register([&] {
    calls.push_back("first");
    second.reset();
  });
  second = source.Token().Register([&] { calls.push_back("second"); });
  CancellationRegistration third = source.Token().Register([&] { calls.push_back("third"); });
  CancellationRegistration removed = source.Token().Register([&] { calls.push_back("removed"); });
  removed.Reset();
  source.Cancel();
  // The second Cancel must do nothing, or the callbacks would be listed twice.
  source.Cancel();
  EXPECT_THAT(calls, ElementsAre("first", "third"));
  EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  int calls = 0;
  CancellationRegistration registration = source.Token().Register([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, ReplacingASourceLeavesTheOldTokensUncancelled) {
  CancellationTokenSource source;
  CancellationToken old = source.Token();
  // The old token stays tied to the state it came from, and the Cancel below reaches only the new
  // one.
  source = CancellationTokenSource();
  source.Cancel();
  EXPECT_FALSE(old.IsCancellationRequested());
}

TEST(CancellationTest, SourceDestroyedFromItsOwnCallbackIsSafe) {
  auto source = std::make_unique<CancellationTokenSource>();
  // The source dies while its own Cancel is still on the stack, so Cancel must not touch the
  // source's members after running a callback.
  CancellationRegistration registration = source->Token().Register([&] { source.reset(); });
  source->Cancel();
  EXPECT_EQ(source, nullptr);
}

}  // namespace
}  // namespace engine::test
