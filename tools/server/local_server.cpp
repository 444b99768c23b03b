#include "tools/server/local_server.h"

#include <httplib.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <sstream>
#include <thread>

#include "platform/base/log.h"
#include "tools/server/api.h"

namespace brinko {
namespace {

using server::Access;
using server::Call;
using server::Json;
using server::Refusal;
using server::Route;
using server::Secrets;
using server::Store;
using Segments = std::vector<std::string>;

constexpr size_t kMostThreads = 256;
/// The longest body of any route; each route has a bound of its own below it.
constexpr size_t kMaxRequestBytes = 256 << 10;
/// What the bodies of all requests being read may hold together. Beyond it a request waits for
/// the client to send it again (503), and memory stays bounded whoever connects.
constexpr size_t kMostHeldBytes = 8 << 20;
/// How long each read or write may wait.
constexpr time_t kReadSeconds = 5;
/// Names a request that may come again after its answer was lost: the same name gets the first
/// answer, and the work is not done twice.
constexpr char kRequestName[] = "Idempotency-Key";
constexpr size_t kLongestRequestName = 128;

/// Empty segments fall away, which accepts the doubled slash that the app sends.
Segments Split(std::string_view path) {
  Segments segments;
  std::istringstream stream{std::string(path)};
  for (std::string segment; std::getline(stream, segment, '/');) {
    if (!segment.empty()) segments.push_back(segment);
  }
  return segments;
}

Json Probe(Call&) {
  return Json::object();
}

Json Version(Call&) {
  return {{"android", BRINKO_VERSION}, {"ios", BRINKO_VERSION}};
}

constexpr Route kServiceRoutes[] = {
    {"GET", "ping", Access::Open, Probe},
    {"GET", "content/Assets/Resources/appversion_brinko.json", Access::Open, Version},
};

const Route* FindRoute(const std::string& method, const Segments& path, std::string& id) {
  const auto matches = [&id](const std::string& wanted, const std::string& given) {
    if (wanted == "*") id = given;
    return wanted == "*" || wanted == given;
  };
  for (const auto routes : {server::AccountRoutes(), server::ChildRoutes(), server::ScoreRoutes(),
                            server::SchoolRoutes(), std::span<const Route>(kServiceRoutes)}) {
    for (const Route& route : routes) {
      if (route.method == method && std::ranges::equal(Split(route.path), path, matches)) {
        return &route;
      }
    }
  }
  return nullptr;
}

Json Authenticate(Store& store, const std::string& header, Access access) {
  constexpr std::string_view kScheme = "JWT ";
  const auto session = header.starts_with(kScheme)
                           ? store.secrets.ReadToken(header.substr(kScheme.size()))
                           : std::nullopt;
  Json user = store.database.Find(
      "SELECT users.*, sessions.id AS session_id FROM sessions JOIN users ON users.id = user_id"
      " WHERE sessions.id = ?",
      {session.value_or(-1)});
  if (user.is_null()) {
    // A session signed with a key that was lost since is told apart, so that the app can say why
    // it must sign in again.
    Refusal expired = Refusal::Expired();
    const std::optional<std::time_t> signedAt =
        session || !header.starts_with(kScheme) ? std::nullopt
                                                : Secrets::SignedAt(header.substr(kScheme.size()));
    if (signedAt &&
        !store.database.Find("SELECT 1 FROM key_losses WHERE at >= ?", {*signedAt}).is_null()) {
      expired.also = "signing_key_lost";
    }
    throw expired;
  }
  const Access own = user["account_type"] == "School" ? Access::School : Access::Parent;
  if (access != Access::SignedIn && access != own) throw Refusal(403, "api", "forbidden");
  return user;
}

void Reply(httplib::Response& response, int status, const Json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, const Refusal& refusal) {
  Json body;
  body["errors"][refusal.list].push_back(refusal.what());
  if (!refusal.also.empty()) body["errors"][refusal.list].push_back(refusal.also);
  Reply(response, refusal.status, body);
}

/// What to answer for a request that failed: a database held by another process for longer than
/// the wait is asked for again later.
Refusal Failure(const httplib::Request& request, httplib::Response& response,
                const std::exception& error) {
  LogFailure("<server> - {} {}: {}", request.method, request.path, error.what());
  if (const auto* refused = dynamic_cast<const server::DatabaseError*>(&error);
      refused && refused->Busy()) {
    response.set_header("Retry-After", "5");
    return Refusal(503, "api", "server_busy");
  }
  return Refusal(500, "api", "internal_error");
}

void SendContent(const std::filesystem::path& folder, std::span<const std::string> path,
                 httplib::Response& response) {
  if (folder.empty()) throw Refusal::NotFound();
  std::filesystem::path file = folder;
  for (const std::string& segment : path) {
    if (segment.starts_with('.') || segment.find('\0') != segment.npos) throw Refusal::NotFound();
    file /= segment;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw Refusal::NotFound();
  response.body.resize(size);
  if (!std::ifstream(file, std::ios::binary)
           .read(response.body.data(), std::ssize(response.body))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  response.set_header("Content-Type", "application/octet-stream");
}

/// The bytes that the bodies being read hold together. Each connection's thread takes its share
/// before the body is read, and gives it back when the connection ends.
class BodyBudget final {
 public:
  bool Take(size_t bytes) {
    size_t held = total.load();
    do {
      if (held + bytes > kMostHeldBytes) return false;
    } while (!total.compare_exchange_weak(held, held + bytes));
    taken += bytes;
    return true;
  }

  /// Gives back what this thread took.
  void GiveBack() {
    total -= taken;
    taken = 0;
  }

 private:
  std::atomic<size_t> total = 0;
  static thread_local size_t taken;
};

thread_local size_t BodyBudget::taken = 0;

/// Decides on a request from its headers alone, before its body is read: a route that is not
/// there, a session that is not valid, or a body longer than the route takes or than the budget
/// holds is refused unread.
httplib::Server::HandlerResponse Admit(Store& store, BodyBudget& budget,
                                       const httplib::Request& request,
                                       httplib::Response& response) {
  try {
    std::string id;
    const Route* route = FindRoute(request.method, Split(request.path), id);
    const bool hasBody =
        request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (!route) {
      if (hasBody && request.get_header_value("Content-Length") != "0") {
        throw Refusal(413, "api", "body_too_long");
      }
      return httplib::Server::HandlerResponse::Unhandled;
    }
    if (route->access != Access::Open) {
      store.Use(
          [&] { Authenticate(store, request.get_header_value("Authorization"), route->access); });
    }
    if (!hasBody) return httplib::Server::HandlerResponse::Unhandled;
    // A body of unknown length would be read before its length were known.
    if (!request.has_header("Content-Length")) throw Refusal(411, "api", "length_required");
    const std::string given = request.get_header_value("Content-Length");
    size_t bytes = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), bytes);
    if (error != std::errc() || end != given.data() + given.size() || bytes > route->mostBytes) {
      throw Refusal(413, "api", "body_too_long");
    }
    if (!budget.Take(bytes)) {
      response.set_header("Retry-After", "1");
      throw Refusal(503, "api", "server_busy");
    }
    return httplib::Server::HandlerResponse::Unhandled;
  } catch (const Refusal& refusal) {
    Refuse(response, refusal);
  } catch (const std::exception& error) {
    Refuse(response, Failure(request, response, error));
  }
  // Whatever the client was about to send is not read: the connection ends with the answer.
  response.set_header("Connection", "close");
  return httplib::Server::HandlerResponse::Handled;
}

/// The answer already given to this request, if it named itself and came before.
std::optional<Json> EarlierReply(Call& call, const std::string& name) {
  if (name.empty()) return std::nullopt;
  const Json row = call.database.Find("SELECT body FROM replies WHERE user_id = ? AND key = ?",
                                      {call.UserId(), name});
  if (row.is_null()) return std::nullopt;
  return Json::parse(row["body"].get<std::string>());
}

void Dispatch(Store& store, const httplib::Request& request, httplib::Response& response) {
  const Segments path = Split(request.path);
  Call call{.store = store, .database = store.database, .address = request.remote_addr};
  const Route* route = FindRoute(request.method, path, call.id);
  if (!route) {
    if (request.method != "GET" || path.empty() || path.front() != "content")
      throw Refusal::NotFound();
    SendContent(store.options.contentFolder, std::span(path).subspan(1), response);
    return;
  }
  call.query.insert(request.params.begin(), request.params.end());
  if (!request.body.empty()) call.body = Json::parse(request.body);
  if (route->unlocked) route->unlocked(call);
  std::string name = request.get_header_value(kRequestName);
  if (name.size() > kLongestRequestName) throw Refusal::Invalid("request_name_invalid");
  store.Use([&] {
    if (route->access != Access::Open) {
      call.user = Authenticate(store, request.get_header_value("Authorization"), route->access);
    } else {
      name.clear();
    }
    if (const std::optional<Json> earlier = EarlierReply(call, name)) {
      Reply(response, 200, *earlier);
      return;
    }
    const Json answer = route->handle(call);
    if (!name.empty()) {
      call.database.Query("INSERT INTO replies (user_id, key, body) VALUES (?, ?, ?)",
                          {call.UserId(), name, answer.dump()});
    }
    Reply(response, 200, answer);
  });
}

void Answer(Store& store, const httplib::Request& request, httplib::Response& response) {
  try {
    Dispatch(store, request, response);
  } catch (const Refusal& refusal) {
    Refuse(response, refusal);
  } catch (const Json::exception&) {
    Refuse(response, Refusal::Invalid("body_invalid"));
  } catch (const std::exception& error) {
    Refuse(response, Failure(request, response, error));
  }
}

/// Runs each connection on a thread of its own, made when none is free, up to a bound: a client
/// that trickles its request holds its own thread, and the others are answered meanwhile. Idle
/// threads wait for the next connections.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(BodyBudget& budget) : budget(budget) {}

  void enqueue(std::function<void()> job) override {
    const std::scoped_lock held(lock);
    jobs.push_back([this, job = std::move(job)] {
      job();
      budget.GiveBack();
    });
    if (idle == 0 && threads.size() < kMostThreads) {
      threads.emplace_back([this] { Work(); });
    } else {
      wake.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::scoped_lock held(lock);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
      thread.join();
  }

 private:
  void Work() {
    std::unique_lock held(lock);
    while (true) {
      ++idle;
      wake.wait(held, [this] { return stopping || !jobs.empty(); });
      --idle;
      if (jobs.empty()) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      held.unlock();
      job();
      held.lock();
    }
  }

  BodyBudget& budget;
  std::mutex lock;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  size_t idle = 0;
  bool stopping = false;
};

}  // namespace

struct LocalServer::Parts {
  explicit Parts(ServerOptions options) : store(std::move(options)) {}

  Store store;
  BodyBudget budget;
  httplib::Server http;
  int socket = -1;
  int port = 0;
  std::thread listener;
};

LocalServer::LocalServer(ServerOptions options)
    : parts(std::make_unique<Parts>(std::move(options))) {
  Store& store = parts->store;
  httplib::Server& http = parts->http;
  const auto answer = [&store](const httplib::Request& request, httplib::Response& response) {
    Answer(store, request, response);
  };
  http.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  http.set_pre_routing_handler([&store, &budget = parts->budget](const httplib::Request& request,
                                                                 httplib::Response& response) {
    return Admit(store, budget, request, response);
  });
  http.new_task_queue = [&budget = parts->budget] { return new ConnectionThreads(budget); };
  http.set_payload_max_length(kMaxRequestBytes).set_tcp_nodelay(true);
  http.set_read_timeout(kReadSeconds).set_write_timeout(kReadSeconds);
  // An idle connection would hold a worker, and would delay the app's exit until it timed out.
  http.set_keep_alive_max_count(1);
  // The default also shares the port, which would let two servers answer on it by turns.
  http.set_socket_options([&bound = parts->socket](int socket) {
    bound = socket;
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  const std::string& host = store.options.host;
  const int port = store.options.port;
  if (port == 0) {
    parts->port = http.bind_to_any_port(host);
  } else if (http.bind_to_port(host, port)) {
    parts->port = port;
  }
  if (parts->port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  // The library queues five connections; a screen of covers asks for more, and each would wait a
  // second.
  listen(parts->socket, SOMAXCONN);
  parts->listener = std::thread([&http] { http.listen_after_bind(); });
  // Stopping a server that has not begun to run would be lost.
  while (!http.is_running())
    std::this_thread::yield();
}

LocalServer::~LocalServer() {
  parts->http.stop();
  parts->listener.join();
}

std::string LocalServer::Url() const {
  return fmt::format("http://{}:{}/", parts->store.options.host, parts->port);
}

void LocalServer::CreateSchool(const NewAccount& account, const std::vector<NewCourse>& courses,
                               const std::string& role) {
  const std::string hash = server::CheckedHash(parts->store, account.password);
  parts->store.Use([&] { server::AddSchool(parts->store, account, hash, courses, role); });
}

void LocalServer::ConfirmEmail(const std::string& email) {
  parts->store.Use([&] { server::ConfirmEmail(parts->store.database, email); });
}

void LocalServer::SetPassword(const std::string& email, const std::string& password) {
  const std::string hash = server::CheckedHash(parts->store, password);
  parts->store.Use([&] { server::SetPassword(parts->store, email, hash); });
}

bool LocalServer::Adopt(const std::string& account) {
  if (account.empty()) return false;
  bool adopted = false;
  try {
    const Json known = Json::parse(account);
    parts->store.Use([&] { adopted = server::Adopt(parts->store, known); });
  } catch (const std::exception& error) {
    LogFailure("<server> - cannot take the app's account back: {}", error.what());
  }
  return adopted;
}

void LocalServer::EndAllSessions() {
  parts->store.Use([&] { parts->store.database.Query("DELETE FROM sessions"); });
}

}  // namespace brinko
