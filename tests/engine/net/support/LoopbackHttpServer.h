#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test_support {

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of code that makes requests.
// It serves the routes registered on it (anything else is 404 "not found"), answers one request per
// connection, records what it was asked, and never connects anywhere itself. The destructor closes
// every connection and joins the server thread.
class LoopbackHttpServer {
 public:
  struct SeenRequest {
    std::string method;
    std::string path;
    std::string userAgent;
  };

  LoopbackHttpServer();  // throws std::runtime_error when the socket cannot be set up
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  std::string Url(std::string_view path) const;  // "http://127.0.0.1:<port>" + path

  void Respond(std::string path, int status, std::string body = {});
  // A target with "://" is used as it is; otherwise it is a path on this server.
  void Redirect(std::string path, std::string target, int status = 302);
  // Accepts the connection, reads the request and stays silent until the client gives up.
  void NeverAnswer(std::string path);

  std::vector<SeenRequest> Requests() const;
  // Blocks until at least `count` requests have arrived or the limit passes; answers which.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

 private:
  struct Route {
    int status = 404;
    std::string body;
    std::string location;
    bool silent = false;
  };
  struct Connection {
    int fd = -1;
    std::string input;
    std::string output;
    std::size_t sent = 0;
    bool answered = false;
  };

  void AddRoute(std::string path, Route route);
  void Run();
  void Accept();
  bool Read(Connection& connection);   // false when the connection is finished
  bool Write(Connection& connection);  // false when the connection is finished
  void Answer(Connection& connection);
  Route Find(const std::string& path) const;
  static std::string Format(const Route& route, bool withBody);

  int listenFd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::uint16_t port_ = 0;
  std::vector<Connection> connections_;  // server thread only

  mutable std::mutex mutex_;  // guards routes_ and seen_
  mutable std::condition_variable seenChanged_;
  std::map<std::string, Route> routes_;
  std::vector<SeenRequest> seen_;

  std::thread thread_;
};

}  // namespace test_support
