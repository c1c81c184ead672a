/*
 * Serves registered routes over loopback sockets from a single background thread. Run() polls the
 * listening socket, the open connections and a wake pipe; a connection is read until its request
 * head is complete, answered from the route table, written out and closed. Test threads add routes
 * and read the request record under mutex_, while the connections belong to the server thread
 * alone. The destructor wakes that thread through the pipe and joins it before closing any
 * descriptor.
 */
#include "tests/engine/net/support/LoopbackHttpServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sstream>

#include "tests/engine/net/support/LoopbackSocket.h"

namespace test_support {
namespace {

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The value of one header of a request head, or empty.
std::string HeaderValue(const std::string& head, const std::string& name) {
  std::istringstream lines(head);
  std::string line;
  // Header names are case-insensitive, so both sides are lowercased. For "User-Agent" the prefix
  // has 11 characters, and in "User-Agent: abc" the value is found at index 12, past the space.
  const std::string prefix = Lowercase(name) + ":";
  while (std::getline(lines, line)) {
    // getline() splits at the line feed and leaves the carriage return, which would otherwise end
    // up in the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Lowercase(line.substr(0, prefix.size())) != prefix) continue;
    const std::size_t start = line.find_first_not_of(' ', prefix.size());
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listenFd_ = BindLoopbackSocket(port_);
  int wake[2];
  if (listen(listenFd_, 64) != 0 || pipe2(wake, O_CLOEXEC) != 0) {
    close(listenFd_);
    ThrowSystemError("listen");
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  // Started last, since Run() uses the descriptors set above.
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  const char stop = 'x';
  // A signal can interrupt the write before the byte is stored. The loop tries again, because
  // without that byte the join below could wait forever.
  while (write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
  }
  // Must come before the closes: until it returns, the thread may still be using the descriptors
  // and connections_, which no lock guards.
  thread_.join();
  for (const Connection& connection : connections_) close(connection.fd);
  close(listenFd_);
  close(wakeRead_);
  close(wakeWrite_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::Respond(std::string path, int status, std::string body) {
  Route route;
  route.status = status;
  route.body = std::move(body);
  AddRoute(std::move(path), std::move(route));
}

void LoopbackHttpServer::Redirect(std::string path, std::string target, int status) {
  Route route;
  route.status = status;
  route.location = target.find("://") == std::string::npos ? Url(target) : std::move(target);
  AddRoute(std::move(path), std::move(route));
}

void LoopbackHttpServer::NeverAnswer(std::string path) {
  Route route;
  route.silent = true;
  AddRoute(std::move(path), std::move(route));
}

std::vector<LoopbackHttpServer::SeenRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // The predicate is tested before waiting, so requests that arrived before this call count too.
  return seenChanged_.wait_for(lock, limit, [&] { return seen_.size() >= count; });
}

void LoopbackHttpServer::AddRoute(std::string path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[std::move(path)] = std::move(route);
}

// Returns a copy, so the lock is not held while the answer is built. An unknown path gets the
// default Route, whose status is 404.
LoopbackHttpServer::Route LoopbackHttpServer::Find(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = routes_.find(path);
  if (found != routes_.end()) return found->second;
  Route missing;
  missing.body = "not found";
  return missing;
}

void LoopbackHttpServer::Run() {
  for (;;) {
    // Slots 0 and 1 are fixed, so connection i sits at fds[i + 2]. The list is rebuilt each round
    // because connections come and go.
    std::vector<pollfd> fds{{wakeRead_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
    for (const Connection& connection : connections_) {
      // Asks for POLLOUT only while output is left. An idle socket is nearly always writable, so
      // asking without need would make poll() return at once, over and over.
      const bool sending = connection.sent < connection.output.size();
      fds.push_back({connection.fd, static_cast<short>(sending ? POLLOUT : POLLIN), 0});
    }
    // Waits without a time limit; the wake pipe is what lets the destructor end it.
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents != 0) return;
    // Connections first: Accept() appends to the list that fds mirrors.
    std::vector<Connection> kept;
    for (std::size_t i = 0; i < connections_.size(); ++i) {
      Connection& connection = connections_[i];
      const short events = fds[i + 2].revents;
      bool open = true;
      // Hang-ups and errors go through Read() as well, where recv() reports the end or the error
      // and the connection gets closed.
      if (events & (POLLIN | POLLHUP | POLLERR)) open = Read(connection);
      if (open && (events & POLLOUT)) open = Write(connection);
      if (open) {
        kept.push_back(std::move(connection));
      } else {
        close(connection.fd);
      }
    }
    connections_ = std::move(kept);
    if (fds[1].revents & POLLIN) Accept();
  }
}

void LoopbackHttpServer::Accept() {
  // Non-blocking, so that one slow client cannot stall the thread that serves all of them.
  const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return;
  Connection connection;
  connection.fd = fd;
  connections_.push_back(std::move(connection));
}

bool LoopbackHttpServer::Read(Connection& connection) {
  char buffer[4096];
  const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
  // EAGAIN and EINTR just mean nothing to read now, so the connection stays open; other errors
  // finish it.
  if (got < 0) return errno == EAGAIN || errno == EINTR;
  if (got == 0) return false;  // the client closed
  // Bytes after the answered request are read and dropped. On a silent route this keeps the
  // connection open until the client closes it.
  if (connection.answered) return true;
  connection.input.append(buffer, static_cast<std::size_t>(got));
  // A head may arrive in pieces, so the search covers everything gathered so far. A request body
  // is not waited for.
  if (connection.input.find("\r\n\r\n") != std::string::npos) Answer(connection);
  return true;
}

bool LoopbackHttpServer::Write(Connection& connection) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // could end the whole test process.
  const ssize_t put = send(connection.fd, connection.output.data() + connection.sent,
                           connection.output.size() - connection.sent, MSG_NOSIGNAL);
  if (put < 0) return errno == EAGAIN || errno == EINTR;
  connection.sent += static_cast<std::size_t>(put);
  // A partial send keeps the connection for another round. Once all is sent, false makes Run()
  // close it, as the "Connection: close" header promises.
  return connection.sent < connection.output.size();  // one request per connection
}

void LoopbackHttpServer::Answer(Connection& connection) {
  const std::string head = connection.input.substr(0, connection.input.find("\r\n\r\n"));
  std::istringstream requestLine(head.substr(0, head.find("\r\n")));
  SeenRequest seen;
  // Reads two words split at spaces: "GET /ok HTTP/1.1" gives "GET" and "/ok", and the version is
  // ignored.
  requestLine >> seen.method >> seen.path;
  seen.userAgent = HeaderValue(head, "User-Agent");
  const Route route = Find(seen.path);
  {
    // Recorded before any output exists, so a client that has its answer will find its request in
    // Requests(). Silent routes are recorded too, which lets WaitForRequests() see them.
    std::lock_guard lock(mutex_);
    seen_.push_back(seen);
  }
  seenChanged_.notify_all();
  connection.answered = true;
  // A silent route leaves output empty, so Run() never tries to write to this connection.
  if (!route.silent) connection.output = Format(route, seen.method != "HEAD");
}

std::string LoopbackHttpServer::Format(const Route& route, bool withBody) {
  std::string text = "HTTP/1.1 " + std::to_string(route.status) + " " + ReasonPhrase(route.status) + "\r\n";
  text += "Content-Type: text/plain\r\nConnection: close\r\n";
  // Gives the full body size even when the body is left out, as HTTP allows for HEAD: "hello" is
  // announced as 5 either way.
  text += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
  if (!route.location.empty()) text += "Location: " + route.location + "\r\n";
  text += "\r\n";
  if (withBody) text += route.body;
  return text;
}

}  // namespace test_support
