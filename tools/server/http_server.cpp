/*
 * Serves HTTP/1 with one thread that owns every connection and a few workers that run the
 * handlers. The serving thread waits on epoll, reads the head of a request, has a worker admit it,
 * reads the body, has a worker answer it, then writes the answer and closes. Workers never touch a
 * connection: they get a request and an id, put the result in a list under the lock, and wake the
 * serving thread through an eventfd. The jobs, the results and the stop flag are the state that
 * changes hands, and the lock guards them.
 */
#include "tools/server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace brinko::server {
namespace {

using Clock = std::chrono::steady_clock;

/// A request's line and headers, together.
constexpr size_t kMostHeaderBytes = 16 << 10;
/// What the headers still being read may hold together, over every connection.
constexpr size_t kMostHeaderBytesHeld = 16 << 20;
/// What the bodies being read may hold together. Beyond it a request is asked to come again.
constexpr size_t kMostBodyBytesHeld = 8 << 20;
/// The descriptors beside those of the connections stay within the process's limit.
constexpr size_t kMostConnections = 15000;
// Counted from the accept for the whole head, and not renewed as bytes arrive, so sending slowly
// wins no more time.
constexpr auto kHeaderTime = std::chrono::seconds(10);
// Counted from the admission, for the whole body.
constexpr auto kBodyTime = std::chrono::seconds(10);
// Counted from Reply, for the whole answer, however many times Send is resumed.
constexpr auto kWriteTime = std::chrono::seconds(10);
/// After the answer, what the client still sends is read and dropped for a while: closing with
/// unread bytes would reset the connection, and the answer with it.
constexpr auto kDrainTime = std::chrono::seconds(2);
// The longest that the serving thread sleeps, and how often it looks for late connections. One may
// therefore outlive its deadline by a tick or two.
constexpr auto kTick = std::chrono::milliseconds(100);
/// Enough for the slow work of a few (a password's hash) to leave others to be answered.
constexpr int kWorkers = 8;

// A request that goes well takes these in order. A refusal jumps from Headers or Admitting to
// Writing, and Close leads to Closed from any other phase. In Admitting and Working a job is out
// with a worker, so nothing is read and no deadline counts.
enum class Phase { Headers, Admitting, Body, Working, Writing, Draining, Closed };

// One client's socket and its single request. `in` holds the bytes received and not yet used:
// first the head, then, once Headed has cut that off, the start of the body.
struct Connection {
  int socket = -1;
  std::uint64_t id = 0;
  std::string address;
  Phase phase = Phase::Headers;
  Clock::time_point deadline;
  std::string in;
  // This connection's shares of the loop's two totals. They are set to 0 as they are given back,
  // so that no share is subtracted twice.
  size_t headerBytesHeld = 0;
  size_t bodyBytesHeld = 0;
  // From Content-Length, or 0 when the request has none.
  size_t bodyLength = 0;
  HttpRequest request;
  std::string out;
  // How much of `out` the socket has taken; Send goes on from here.
  size_t written = 0;
};

// Also the body of a Plain answer. A status without its own line gets a general phrase: 500 gives
// "Server Error".
const char* Reason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 422:
      return "Unprocessable Content";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return status < 500 ? "Client Error" : "Server Error";
  }
}

// Header names and values go out as they are, so they must hold no line breaks. "Connection:
// close" is true of each answer, as a connection carries one request.
std::string Serialized(const HttpResponse& response) {
  std::string text =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n", response.status,
                  Reason(response.status), response.contentType, response.body.size());
  for (const auto& [name, value] : response.headers)
    text += name + ": " + value + "\r\n";
  text += "Connection: close\r\n\r\n";
  return text + response.body;
}

HttpResponse Plain(int status) {
  return {.status = status, .contentType = "text/plain", .body = Reason(status)};
}

// Gives -1 for anything but a hex digit, which Decoded tests before it calculates.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%2F" becomes 2 * 16 + 15 = 47, a slash. An escape that is cut short or not hex, as in "100%" or
// "%zz", stays as written. A plus means a space in a query but not in a path, hence the flag.
std::string Decoded(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 &&
        HexValue(text[at + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
      at += 2;
    } else {
      decoded += plusIsSpace && c == '+' ? ' ' : c;
    }
  }
  return decoded;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

/// The request's line and headers, or false when they are not HTTP.
bool ParseHead(std::string_view head, HttpRequest& request) {
  // Headed passes the head with the CRLF of its last line, so `lineEnd` is found even when there
  // are no headers.
  const size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  const size_t first = line.find(' ');
  // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which makes the target the 6 characters
  // "/a?b=1".
  const size_t second = line.find(' ', first + 1);
  if (first == line.npos || second == line.npos ||
      !line.substr(second + 1).starts_with("HTTP/1.")) {
    return false;
  }
  request.method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, second - first - 1);
  const size_t question = target.find('?');
  request.path = Decoded(target.substr(0, question), false);
  if (question != target.npos) {
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
      const std::string_view pair = query.substr(0, query.find('&'));
      // The last pair has no '&' after it, so the length is capped. With "a=1&b" the first round
      // removes 4 characters and the second 1, not 2; "b" then gets an empty value.
      query.remove_prefix(std::min(query.size(), pair.size() + 1));
      const size_t equals = pair.find('=');
      request.query.emplace(Decoded(pair.substr(0, equals), true),
                            equals == pair.npos ? "" : Decoded(pair.substr(equals + 1), true));
    }
  }
  for (size_t at = lineEnd + 2; at < head.size();) {
    const size_t end = std::min(head.find("\r\n", at), head.size());
    const std::string_view header = head.substr(at, end - at);
    at = end + 2;
    if (header.empty()) continue;
    const size_t colon = header.find(':');
    if (colon == header.npos || colon == 0) return false;
    std::string name(header.substr(0, colon));
    // Header and HasHeader lower the name they look for in the same way, so the client's spelling
    // does not matter.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string value(Trimmed(header.substr(colon + 1)));
    // emplace keeps the first value when a header is repeated, and drops later ones.
    const auto [found, added] = request.headers.emplace(name, value);
    // Two lengths could make two requests of one.
    if (!added && name == "content-length" && found->second != value) return false;
  }
  return true;
}

// An address that is neither IPv4 nor IPv6 gives an empty string.
std::string AddressOf(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
              sizeof text);
  }
  return text;
}

}  // namespace

// An absent header and an empty one both give ""; HasHeader tells them apart.
std::string HttpRequest::Header(std::string name) const {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto found = headers.find(name);
  return found == headers.end() ? "" : found->second;
}

bool HttpRequest::HasHeader(std::string name) const {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return headers.contains(name);
}

// The state that the threads share. It is filled before they start and outlives them, since the
// server's destructor joins them first.
struct HttpServer::Loop {
  // What a worker hands back. It names the connection by id, because the connection may have
  // closed meanwhile. After an admission, no response means that the request may go on.
  struct Done {
    std::uint64_t id;
    std::optional<HttpResponse> response;
  };

  HttpHandlers handlers;
  int listener = -1;
  // An eventfd that ends the serving thread's wait when there are results to take or the server
  // stops.
  int wake = -1;
  int poll = -1;
  int port = 0;
  std::thread thread;
  std::vector<std::thread> workers;

  // Guards `jobs`, `done` and `stopping`.
  std::mutex lock;
  std::condition_variable work;
  std::deque<std::function<void()>> jobs;
  std::vector<Done> done;
  bool stopping = false;

  // The serving thread's alone.
  std::unordered_map<std::uint64_t, Connection> connections;
  std::vector<std::uint64_t> closed;
  // The first connection gets 1, because epoll reports the listener as 0 and the eventfd as
  // UINT64_MAX. Ids are not used again, unlike socket numbers, so a late result cannot reach a
  // newer connection.
  std::uint64_t lastId = 0;
  size_t mostConnections = kMostConnections;
  size_t headerBytesHeld = 0;
  size_t bodyBytesHeld = 0;

  // Also runs when the server's constructor throws halfway, hence the test for descriptors that
  // were never opened.
  ~Loop() {
    for (const int descriptor : {listener, wake, poll}) {
      if (descriptor >= 0) close(descriptor);
    }
  }

  void Post(std::function<void()> job) {
    {
      const std::scoped_lock held(lock);
      jobs.push_back(std::move(job));
    }
    work.notify_one();
  }

  // The result is listed before the wake, so the serving thread finds it when it looks. A failed
  // write needs no care: it means the counter is full, and the eventfd is then readable anyway.
  void Finish(std::uint64_t id, std::optional<HttpResponse> response) {
    {
      const std::scoped_lock held(lock);
      done.push_back({id, std::move(response)});
    }
    const std::uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
  }

  // The lock is let go while a job runs, so that the workers run side by side. Jobs still queued
  // when the server stops are dropped.
  void Work() {
    std::unique_lock held(lock);
    while (true) {
      work.wait(held, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      held.unlock();
      job();
      held.lock();
    }
  }

  // With `events` at 0, epoll still reports EPOLLHUP and EPOLLERR. Nothing here is edge-triggered,
  // so bytes left unread are reported again.
  void Watch(Connection& connection, std::uint32_t events, int operation = EPOLL_CTL_MOD) {
    epoll_event event{.events = events, .data = {.u64 = connection.id}};
    epoll_ctl(poll, operation, connection.socket, &event);
  }

  /// The connection stays listed, for those who hold it, until the end of the round.
  void Close(Connection& connection) {
    if (connection.phase == Phase::Closed) return;
    headerBytesHeld -= std::exchange(connection.headerBytesHeld, 0);
    bodyBytesHeld -= std::exchange(connection.bodyBytesHeld, 0);
    // Closing the socket also takes it out of the epoll set.
    close(connection.socket);
    connection.phase = Phase::Closed;
    closed.push_back(connection.id);
  }

  // Erasing is put off until here because EndLate calls Close while it walks the map, and callers
  // of Close still hold a reference to the connection.
  void ForgetClosed() {
    for (const std::uint64_t id : closed)
      connections.erase(id);
    closed.clear();
  }

  // Send is tried at once and may end in Draining or Closed, so callers must go by the phase
  // afterwards. The body's share stays counted until the answer is written.
  void Reply(Connection& connection, const HttpResponse& response) {
    headerBytesHeld -= std::exchange(connection.headerBytesHeld, 0);
    connection.in = {};
    connection.request.body = {};
    connection.out = Serialized(response);
    connection.written = 0;
    connection.phase = Phase::Writing;
    connection.deadline = Clock::now() + kWriteTime;
    Watch(connection, EPOLLOUT);
    Send(connection);
  }

  void Accept() {
    while (true) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&address), &size,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      // Taken and closed at once: left in the queue, it would keep the listener ready and the loop
      // would spin.
      if (connections.size() >= mostConnections) {
        close(socket);
        continue;
      }
      const int yes = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      // References into an unordered_map stay valid when it grows, so other connections held in
      // this round are not disturbed.
      Connection& connection = connections[++lastId];
      connection.socket = socket;
      connection.id = lastId;
      connection.address = AddressOf(address);
      connection.deadline = Clock::now() + kHeaderTime;
      Watch(connection, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
    }
  }

  /// Reads what has come. Gives false when the connection is closed.
  bool Receive(Connection& connection) {
    char buffer[16 << 10];
    while (true) {
      const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        Close(connection);
        return false;
      }
      // Nothing more for now, or a signal came between; epoll reports the socket again if bytes
      // are waiting.
      if (got < 0) return true;
      if (connection.phase == Phase::Draining) continue;
      if (connection.phase == Phase::Headers) {
        if (headerBytesHeld + static_cast<size_t>(got) > kMostHeaderBytesHeld) {
          Reply(connection, Plain(503));
          return true;
        }
        // Counts all that is read in this phase, even the start of a body that came with the head.
        // Reply or Close gives it back.
        headerBytesHeld += static_cast<size_t>(got);
        connection.headerBytesHeld += static_cast<size_t>(got);
      }
      const size_t before = connection.in.size();
      connection.in.append(buffer, static_cast<size_t>(got));
      if (connection.phase == Phase::Headers) {
        // The blank line may be split between two reads, so the search goes back 3 bytes. If 100
        // bytes end in "\r\n\r" and "\n" comes next, the search starts at 97 and finds it there.
        const size_t end = connection.in.find("\r\n\r\n", before < 3 ? 0 : before - 3);
        if (end == std::string::npos) {
          if (connection.in.size() > kMostHeaderBytes) Reply(connection, Plain(431));
          // Reply has changed the phase if the head was too long.
          if (connection.phase != Phase::Headers) return true;
          continue;
        }
        // Judged by the end of the head and not by the size of `in`, which may hold body bytes
        // too. An `end` of 16380 is just allowed, 16381 is not.
        if (end + 4 > kMostHeaderBytes) {
          Reply(connection, Plain(431));
          return true;
        }
        Headed(connection, end);
        if (connection.phase != Phase::Body) return true;
      } else if (connection.phase == Phase::Body) {
        if (connection.in.size() >= connection.bodyLength) {
          Answer(connection);
          return true;
        }
      } else {
        // Nothing more is read meanwhile.
        return true;
      }
    }
  }

  // Settles everything that the head decides, then has a worker admit the request before its body
  // is read, so a refused request costs no room for a body.
  void Headed(Connection& connection, size_t end) {
    HttpRequest& request = connection.request;
    request.address = connection.address;
    if (!ParseHead(std::string_view(connection.in).substr(0, end + 2), request)) {
      Reply(connection, Plain(400));
      return;
    }
    // Drops the head and its blank line; what is left is the start of the body.
    connection.in.erase(0, end + 4);
    size_t length = 0;
    if (request.HasHeader("transfer-encoding")) {
      // A body of unknown length would be read before its length were known.
      Reply(connection, Plain(411));
      return;
    }
    if (request.HasHeader("content-length")) {
      const std::string& given = request.headers["content-length"];
      const auto [last, error] = std::from_chars(given.data(), given.data() + given.size(), length);
      // The whole value must be a number that fits: "", "-1", "12a" and one too large are all
      // refused.
      if (error != std::errc() || last != given.data() + given.size()) {
        Reply(connection, Plain(400));
        return;
      }
    }
    connection.bodyLength = length;
    connection.phase = Phase::Admitting;
    // Whatever comes meanwhile waits; a client that is gone is noticed by the answer.
    Watch(connection, 0);
    // The worker gets a copy, as the connection needs its own request again in Admitted and
    // Answer.
    Post([this, id = connection.id, request = request] {
      std::optional<HttpResponse> refusal;
      try {
        refusal = handlers.admit(request);
      } catch (const std::exception&) {
        refusal = Plain(500);
      }
      Finish(id, refusal ? std::move(refusal) : std::nullopt);
    });
  }

  void Admitted(Connection& connection) {
    const size_t length = connection.bodyLength;
    if (bodyBytesHeld + length > kMostBodyBytesHeld) {
      HttpResponse busy = Plain(503);
      busy.headers.emplace_back("Retry-After", "1");
      Reply(connection, busy);
      return;
    }
    // The declared length is counted before the bytes come, and given back by Send or Close.
    bodyBytesHeld += length;
    connection.bodyBytesHeld = length;
    // Sent only now, when the request is admitted and its room is counted: the client holds its
    // body back until it sees this.
    if (connection.request.Header("expect") == "100-continue") {
      constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      (void)!send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
    }
    connection.phase = Phase::Body;
    connection.deadline = Clock::now() + kBodyTime;
    // The body came with the head, or is empty. Nothing more would arrive to set things going, so
    // it is answered here.
    if (connection.in.size() >= length) {
      Answer(connection);
      return;
    }
    connection.in.reserve(length);
    Watch(connection, EPOLLIN | EPOLLRDHUP);
    // Bytes that came during the admission may be waiting already.
    Receive(connection);
  }

  // Bytes beyond the declared length are dropped. The request moves into the job, since the
  // connection has no further use for it.
  void Answer(Connection& connection) {
    connection.request.body = connection.in.substr(0, connection.bodyLength);
    connection.in = {};
    connection.phase = Phase::Working;
    Watch(connection, 0);
    Post([this, id = connection.id, request = std::move(connection.request)] {
      HttpResponse response;
      try {
        response = handlers.answer(request);
      } catch (const std::exception&) {
        response = Plain(500);
      }
      Finish(id, std::move(response));
    });
  }

  // Writes until the socket takes no more, then returns; the next EPOLLOUT goes on from `written`.
  // MSG_NOSIGNAL turns a client that is gone into an error, where SIGPIPE would end the process.
  void Send(Connection& connection) {
    while (connection.written < connection.out.size()) {
      const ssize_t sent = send(connection.socket, connection.out.data() + connection.written,
                                connection.out.size() - connection.written, MSG_NOSIGNAL);
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
      if (sent < 0) {
        Close(connection);
        return;
      }
      connection.written += static_cast<size_t>(sent);
    }
    connection.out = {};
    bodyBytesHeld -= std::exchange(connection.bodyBytesHeld, 0);
    // Tells the client that the answer is complete while its own bytes can still be read. Receive
    // closes the connection when the client does, or EndLate after kDrainTime.
    shutdown(connection.socket, SHUT_WR);
    connection.phase = Phase::Draining;
    connection.deadline = Clock::now() + kDrainTime;
    Watch(connection, EPOLLIN | EPOLLRDHUP);
  }

  // Reading sets the counter back to 0, and must come before the list is taken. The other way
  // round, a result added between the two would lose its wake and lie there until another came.
  void TakeDone() {
    std::uint64_t count = 0;
    (void)!read(wake, &count, sizeof count);
    std::vector<Done> finished;
    {
      const std::scoped_lock held(lock);
      // Swapped out so that replies are sent without the lock, and workers need not wait for them.
      finished.swap(done);
    }
    for (Done& result : finished) {
      const auto found = connections.find(result.id);
      if (found == connections.end() || found->second.phase == Phase::Closed) continue;
      Connection& connection = found->second;
      // The phase tells which of its two jobs the result belongs to.
      if (connection.phase == Phase::Admitting) {
        if (result.response) {
          Reply(connection, *result.response);
        } else {
          Admitted(connection);
        }
      } else if (connection.phase == Phase::Working && result.response) {
        Reply(connection, *result.response);
      }
    }
  }

  void EndLate() {
    const Clock::time_point now = Clock::now();
    for (auto& [id, connection] : connections) {
      const bool timed = connection.phase != Phase::Admitting &&
                         connection.phase != Phase::Working && connection.phase != Phase::Closed;
      // Close only marks the connection, so the walk over the map can go on.
      if (timed && now > connection.deadline) Close(connection);
    }
  }

  // Each round takes the events, then ends late connections, then forgets the closed ones. Closed
  // ones go last, since an event of the same round may still name them.
  void Serve() {
    Clock::time_point checked = Clock::now();
    epoll_event events[256];
    while (true) {
      {
        const std::scoped_lock held(lock);
        if (stopping) break;
      }
      const int count =
          epoll_wait(poll, events, std::size(events), static_cast<int>(kTick.count()));
      for (int at = 0; at < count; ++at) {
        const std::uint64_t id = events[at].data.u64;
        if (id == 0) {
          Accept();
          continue;
        }
        if (id == UINT64_MAX) {
          TakeDone();
          continue;
        }
        const auto found = connections.find(id);
        if (found == connections.end() || found->second.phase == Phase::Closed) continue;
        Connection& connection = found->second;
        const std::uint32_t happened = events[at].events;
        if (connection.phase == Phase::Writing && (happened & EPOLLOUT)) {
          Send(connection);
        } else if (happened & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
          if (connection.phase == Phase::Admitting || connection.phase == Phase::Working) {
            // The client is gone, or has sent more: what it sent waits, unless it hung up.
            if (happened & (EPOLLHUP | EPOLLERR)) Close(connection);
            continue;
          }
          Receive(connection);
        }
      }
      // Looking for late connections walks them all, so a busy loop does it once a tick and not
      // every round.
      if (Clock::now() - checked >= kTick) {
        checked = Clock::now();
        EndLate();
      }
      ForgetClosed();
    }
    for (auto& [id, connection] : connections) {
      if (connection.phase != Phase::Closed) close(connection.socket);
    }
    connections.clear();
  }
};

// Opens all that the loop needs and starts the threads last, because they read these fields
// without the lock. A throw before that leaves ~Loop to close what was opened.
HttpServer::HttpServer(const std::string& host, int port, HttpHandlers handlers)
    : loop(std::make_unique<Loop>()) {
  loop->handlers = std::move(handlers);
  // Each connection takes a descriptor: as many as the system lets this process have, with room
  // for the files.
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
    // Raises the soft limit to the hard one and reads back what was granted. With 1024 the server
    // takes 960 connections, with 100,000 it takes 15,000, and with 64 or fewer just 1.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    getrlimit(RLIMIT_NOFILE, &descriptors);
    constexpr rlim_t kForFiles = 64;
    if (descriptors.rlim_cur != RLIM_INFINITY) {
      loop->mostConnections =
          std::min<size_t>(kMostConnections,
                           descriptors.rlim_cur > kForFiles ? descriptors.rlim_cur - kForFiles : 1);
    }
  }
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
  // Only the first address found for the host is used. A socket that could not be made is caught
  // with the other failures below.
  loop->listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Only this one server answers on the port, and a restart may take it again at once.
  const int yes = 1;
  setsockopt(loop->listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  if (loop->listener < 0 || bind(loop->listener, found->ai_addr, found->ai_addrlen) != 0 ||
      listen(loop->listener, SOMAXCONN) != 0 ||
      getsockname(loop->listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  }
  // Asked of the socket and not copied from `port`, because port 0 lets the system choose one.
  loop->port =
      ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                        : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
  loop->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  loop->poll = epoll_create1(EPOLL_CLOEXEC);
  if (loop->wake < 0 || loop->poll < 0) throw std::runtime_error("cannot wait on sockets");
  epoll_event listening{.events = EPOLLIN, .data = {.u64 = 0}};
  epoll_ctl(loop->poll, EPOLL_CTL_ADD, loop->listener, &listening);
  epoll_event woken{.events = EPOLLIN, .data = {.u64 = UINT64_MAX}};
  epoll_ctl(loop->poll, EPOLL_CTL_ADD, loop->wake, &woken);
  for (int worker = 0; worker < kWorkers; ++worker)
    loop->workers.emplace_back([this] { loop->Work(); });
  loop->thread = std::thread([this] { loop->Serve(); });
}

// Jobs under way are finished but their results go unsent, and open connections are closed without
// an answer. Workers may still call Finish after the serving thread has ended, so the eventfd
// stays open until the loop is destroyed.
HttpServer::~HttpServer() {
  {
    const std::scoped_lock held(loop->lock);
    // Set under the lock, so that a worker between its test and its wait cannot miss the notice.
    loop->stopping = true;
  }
  loop->work.notify_all();
  const std::uint64_t one = 1;
  (void)!write(loop->wake, &one, sizeof one);
  loop->thread.join();
  for (std::thread& worker : loop->workers)
    worker.join();
}

int HttpServer::Port() const {
  return loop->port;
}

}  // namespace brinko::server
