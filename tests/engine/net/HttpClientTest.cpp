/*
 * Checks how an HttpClient ends its requests: by an answer, by a cancel or by its own shutdown. A
 * loopback server supplies one route that answers and one that stays silent, so a test can hold a
 * request in flight for as long as it needs. Hanging() returns once the server has seen the
 * request, which makes the cancel or shutdown that follows hit a request really under way.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/net/support/LoopbackHttpServer.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

constexpr std::chrono::seconds kWaitLimit{10};
constexpr double kLongTimeout = 30.0;  // longer than any test may take: only a cancel ends these

// A client of its own per test, so shutting it down is part of what is tested.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    server.Respond("/ok", 200, "hello");
    server.NeverAnswer("/silent");
  }

  // A request the server has received and will never answer.
  std::shared_ptr<HttpRequest> Hanging() {
    // The server's count is cumulative, so the second call waits for two requests. This relies on
    // no other request having reached the server earlier in the test.
    auto request = client->Get(server.Url("/silent"), kLongTimeout);
    EXPECT_TRUE(server.WaitForRequests(++hanging, kWaitLimit));
    return request;
  }

  test_support::LoopbackHttpServer server;
  // Declared after the server and so destroyed before it: the client shuts down while the server
  // is still running.
  std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
  std::size_t hanging = 0;
};

// IsDone() is checked without a Wait(), so the result has to be in place when Cancel() returns.
TEST_F(HttpClientTest, CancelEndsTheRequestAtOnce) {
  const auto request = Hanging();
  ASSERT_FALSE(request->IsDone());

  request->Cancel();

  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsCancelled());
  EXPECT_TRUE(request->Result().networkError);
  EXPECT_EQ(request->Result().error, "cancelled");
}

// The first outcome stands: a late cancel may neither mark the request cancelled nor replace its
// result.
TEST_F(HttpClientTest, CancelAfterTheAnswerChangesNothing) {
  const auto request = client->Get(server.Url("/ok"), 5.0);
  ASSERT_TRUE(request->Wait(kWaitLimit));

  request->Cancel();

  EXPECT_FALSE(request->IsCancelled());
  EXPECT_TRUE(request->Result().Ok());
  EXPECT_EQ(request->Result().body, "hello");
}

TEST_F(HttpClientTest, CancelledRequestDoesNotHoldUpTheNext) {
  Hanging()->Cancel();
  const auto next = client->Get(server.Url("/ok"), 5.0);

  ASSERT_TRUE(next->Wait(kWaitLimit));
  EXPECT_TRUE(next->Result().Ok());
}

TEST_F(HttpClientTest, ShutDownEndsRequestsInFlight) {
  const auto first = Hanging();
  const auto second = Hanging();

  // Both requests must be finished when the destructor returns; nothing below waits for them.
  client.reset();

  for (const auto& request : {first, second}) {
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Result().networkError);
    EXPECT_THAT(request->Result().error, HasSubstr("shut down"));
  }
}

TEST_F(HttpClientTest, DroppedHandleStaysWithTheWorkerUntilShutDown) {
  std::weak_ptr<HttpRequest> watched;
  {
    const auto request = Hanging();
    watched = request;
  }
  // The caller's handle is gone, so a strong reference held on the client's side keeps the request
  // alive.
  EXPECT_FALSE(watched.expired());

  client.reset();

  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace engine
