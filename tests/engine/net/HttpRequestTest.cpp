/*
 * Runs HttpRequest's static Head() and Get() against a loopback server, and against addresses that
 * cannot work, and checks how each outcome is sorted into success, HTTP error or network error. An
 * HTTP error means that a final answer arrived with a failing status; a network error means that
 * no usable answer was obtained. Finished() turns the asynchronous handle into a plain result,
 * which the tests then compare. The server's own record of requests shows what was really sent,
 * including the hops of a redirect.
 */
#include "engine/net/HttpRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/support/ClosedLoopbackPort.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Only keeps a broken build from hanging; the requests themselves take milliseconds.
constexpr std::chrono::seconds kWaitLimit{10};

// Most requests here have a time-out of 5 seconds, below the 10 second limit, so a stuck request
// should end as a network error before this wait gives up.
HttpResult Finished(const std::shared_ptr<HttpRequest>& request) {
  EXPECT_TRUE(request->Wait(kWaitLimit)) << request->Url() << " never finished";
  return request->Result();
}

// Lists requests in the order the server recorded them, so an exact comparison suits tests that
// finish one request before starting the next.
std::vector<std::string> MethodsAndPaths(const test_support::LoopbackHttpServer& server) {
  std::vector<std::string> seen;
  for (const auto& request : server.Requests()) seen.push_back(request.method + " " + request.path);
  return seen;
}

// The routes cover the ways a request can end: a direct answer, a redirect to success or to an
// error, an endless redirect, a redirect to another scheme, and silence. A path without a route
// gives 404.
class HttpRequestTest : public ::testing::Test {
 protected:
  HttpRequestTest() {
    server.Respond("/ok", 200, "hello");
    server.Redirect("/moved", "/ok");
    server.Redirect("/portal", "/login");
    server.Respond("/login", 403, "sign in first");
    server.Respond("/broken", 500, "oops");
    server.Redirect("/loop", "/loop");
    server.Redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/ok");
    server.NeverAnswer("/silent");
  }

  test_support::LoopbackHttpServer server;
};

struct StatusCase {
  const char* path;
  bool ok;
  bool networkError;
  bool httpError;
  // When a redirect cannot be followed to its end, this is the status of the last answer received,
  // hence 302 beside a network error.
  long status;
  const char* finalPath;  // null: not checked
  const char* error;      // a fragment of the error text; empty: no error
};

// For /portal the server answers 302 and then 403 at /login; the result carries the 403 and the
// login address, not the redirect. /loop and /to-ftp never reach a final answer and so count as
// network errors, although the server did respond.
TEST_F(HttpRequestTest, HeadReportsTheFinalAnswerAfterRedirects) {
  const StatusCase cases[] = {
      {"/ok", true, false, false, 200, "/ok", ""},
      {"/moved", true, false, false, 200, "/ok", ""},
      {"/missing", false, false, true, 404, "/missing", "HTTP status 404"},
      {"/portal", false, false, true, 403, "/login", "HTTP status 403"},  // a captive portal is offline
      {"/broken", false, false, true, 500, "/broken", "HTTP status 500"},
      {"/loop", false, true, false, 302, nullptr, "redirects"},
      {"/to-ftp", false, true, false, 302, nullptr, "\"ftp\" not supported"},  // only http and https
  };
  // All requests are started before the first is awaited. Index i here belongs to cases[i].
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const StatusCase& c : cases) requests.push_back(HttpRequest::Head(server.Url(c.path), 5.0));

  for (std::size_t i = 0; i < requests.size(); ++i) {
    const StatusCase& c = cases[i];
    SCOPED_TRACE(c.path);
    const HttpResult result = Finished(requests[i]);
    EXPECT_EQ(result.Ok(), c.ok);
    EXPECT_EQ(result.networkError, c.networkError) << result.error;
    EXPECT_EQ(result.httpError, c.httpError);
    EXPECT_EQ(result.status, c.status);
    // The empty case needs its own check, because every string contains the empty fragment and
    // HasSubstr would pass whatever the error says.
    if (*c.error == '\0') {
      EXPECT_THAT(result.error, IsEmpty());
    } else {
      EXPECT_THAT(result.error, HasSubstr(c.error));
    }
    if (c.finalPath) {
      EXPECT_EQ(result.finalUrl, server.Url(c.finalPath));
    }
  }
}

TEST_F(HttpRequestTest, RedirectsKeepTheMethodAndSendTheUserAgent) {
  ASSERT_TRUE(Finished(HttpRequest::Head(server.Url("/moved"), 5.0)).Ok());
  ASSERT_TRUE(Finished(HttpRequest::Get(server.Url("/moved"), 5.0)).Ok());

  // Each redirected request shows up twice, once per hop. A client that switched methods while
  // following would change the second or fourth entry.
  EXPECT_THAT(MethodsAndPaths(server),
              ::testing::ElementsAre("HEAD /moved", "HEAD /ok", "GET /moved", "GET /ok"));
  // Covers the hops after a redirect too, not just the first request.
  for (const auto& seen : server.Requests()) EXPECT_EQ(seen.userAgent, "PopPuzzle/0.1");
}

// Through /moved the body is that of the final page, "hello", not of the redirect. The HEAD result
// stays empty although its answer announces a length of 5.
TEST_F(HttpRequestTest, GetCarriesTheBodyAndHeadDoesNot) {
  const HttpResult got = Finished(HttpRequest::Get(server.Url("/moved"), 5.0));
  const HttpResult head = Finished(HttpRequest::Head(server.Url("/ok"), 5.0));
  const HttpResult missing = Finished(HttpRequest::Get(server.Url("/login"), 5.0));

  EXPECT_EQ(got.body, "hello");
  EXPECT_THAT(head.body, IsEmpty());
  EXPECT_EQ(missing.body, "sign in first");  // an error page is still delivered
  EXPECT_TRUE(missing.httpError);
}

// The status stays 0 because no status line ever arrived. The short 0.3 second time-out keeps the
// test quick.
TEST_F(HttpRequestTest, ServerThatNeverAnswersTimesOut) {
  const HttpResult result = Finished(HttpRequest::Head(server.Url("/silent"), 0.3));

  EXPECT_TRUE(server.WaitForRequests(1, kWaitLimit));  // the connection was made; the answer is missing
  EXPECT_TRUE(result.networkError);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.error, HasSubstr("Timeout"));
}

// Status 0 and httpError false separate a refused connection from a server that answered with an
// error.
TEST(HttpRequestNetworkTest, ClosedPortIsANetworkError) {
  test_support::ClosedLoopbackPort closed;
  const HttpResult result = Finished(HttpRequest::Head(closed.Url("/"), 5.0));

  EXPECT_TRUE(result.networkError);
  EXPECT_FALSE(result.httpError);
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.error, HasSubstr("connect"));
}

// Covers an empty address, an unclosed IPv6 bracket and two schemes other than http and https. The
// file URL must not turn into a read of a local file, hence the check for an empty body.
TEST(HttpRequestNetworkTest, UnusableUrlIsANetworkError) {
  for (const char* url : {"", "http://[::1", "ftp://127.0.0.1:9/", "file:///etc/hostname"}) {
    SCOPED_TRACE(url);
    const HttpResult result = Finished(HttpRequest::Get(url, 5.0));
    EXPECT_TRUE(result.networkError);
    EXPECT_THAT(result.error, Not(IsEmpty()));
    EXPECT_THAT(result.body, IsEmpty());
  }
}

// NaN is listed because every ordering comparison with it is false, so a plain "not above zero"
// check would let it through. 1e6 is finite and positive but still refused, so there is an upper
// bound as well.
TEST_F(HttpRequestTest, InvalidTimeOutIsRefusedWithoutARequest) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double timeout : {0.0, -1.0, nan, inf, 1e6}) {
    SCOPED_TRACE(timeout);
    // Created anew for each value, so a warning from an earlier round cannot satisfy this one.
    LogCapture log;
    const auto request = HttpRequest::Head(server.Url("/ok"), timeout);

    // No wait: a refused request is already finished when Head() returns it.
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Result().networkError);
    EXPECT_THAT(request->Result().error, HasSubstr("invalid time-out"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HTTP request to " + server.Url("/ok") + " not sent"));
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
}

// The limit is inclusive: exactly kMaxBodyBytes passes and one byte more fails. An oversized
// answer becomes a network error despite its status 200, and the part already received is not
// handed out.
TEST_F(HttpRequestTest, BodyIsLimitedInSize) {
  server.Respond("/full", 200, std::string(HttpClient::kMaxBodyBytes, 'x'));
  server.Respond("/too-big", 200, std::string(HttpClient::kMaxBodyBytes + 1, 'x'));

  const HttpResult full = Finished(HttpRequest::Get(server.Url("/full"), 5.0));
  const HttpResult tooBig = Finished(HttpRequest::Get(server.Url("/too-big"), 5.0));

  EXPECT_TRUE(full.Ok()) << full.error;
  EXPECT_EQ(full.body.size(), HttpClient::kMaxBodyBytes);
  EXPECT_TRUE(tooBig.networkError);
  EXPECT_THAT(tooBig.error, HasSubstr("larger than"));
  EXPECT_THAT(tooBig.body, IsEmpty());
}

TEST_F(HttpRequestTest, ConcurrentRequestsEachGetTheirOwnAnswer) {
  constexpr int kCount = 12;
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < kCount; ++i) {
    // The route has to exist before its request is sent, or the server could answer 404. Routes
    // may be added while the server is running.
    server.Respond("/n/" + std::to_string(i), 200, "body " + std::to_string(i));
    requests.push_back(HttpRequest::Get(server.Url("/n/" + std::to_string(i)), 5.0));
  }
  // One silent request in the middle must not hold up the others.
  const auto silent = HttpRequest::Get(server.Url("/silent"), 5.0);

  for (int i = 0; i < kCount; ++i) EXPECT_EQ(Finished(requests[i]).body, "body " + std::to_string(i));
  // Still open after the twelve others have finished, so none of them waited for it. This has to
  // be reached within the silent request's own 5 seconds.
  EXPECT_FALSE(silent->IsDone());
  silent->Cancel();
}

}  // namespace
}  // namespace engine
